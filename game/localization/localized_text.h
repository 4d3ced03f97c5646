#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/script.h"
#include "engine/render/text.h"

namespace ts {

template <class T>
class Describer;

// Shows the current language's text for `key` on the Text of its own object, and follows
// every language change (it registers with the LocalizationManager when created).
class LocalizedText : public Script {
  public:
    // Left-aligned, or right-aligned in Arabic.
    bool useAlignment = false;
    std::string key;

    void UpdateText();

    void OnCreated() override;

    static void Describe(Describer<LocalizedText>& d);

  private:
    void AddMeInList();

    Ref<Text> textComponent;
};

}  // namespace ts
