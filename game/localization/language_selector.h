#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/script.h"

namespace ts {

template <class T>
class Describer;

// Set once the language panel has opened by itself.
inline constexpr std::string_view kFirstTimeLanguageKey = "FirstTimeLanguage";

// The language panel of a scene: it opens by itself the very first time any scene with one
// starts, then only through the settings. Choosing a language switches every text of the
// scene at once.
class LanguageSelector : public Script {
  public:
    Ref<SceneObject> languagePanel;

    void OnFirstFrame() override;

    void ToggleLanguagePanel();
    void ChangeLanguage(std::string language);
    // Reports the language in use when the panel closes.
    void OffPanelEvent();

    static void Describe(Describer<LanguageSelector>& d);

  private:
    void RefreshPlayScene(const std::string& language);
    void RefreshMenuScene(const std::string& language);
};

}  // namespace ts
