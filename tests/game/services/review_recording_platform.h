#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/services/review_platform.h"

namespace ts {

// What the game asked of a RecordingReviewPlatform.
struct ReviewRecord {
    int clients = 0;
    int requests = 0;
    std::vector<std::uint64_t> launchedTickets;
    std::vector<std::thread::id> launchThreads;
};

// A store that answers every request the one way it is told, and records what it was asked.
class RecordingReviewPlatform : public ReviewPlatform {
  public:
    static constexpr std::uint64_t kTicket = 7;

    enum class Answer {
        Ticket,             // a ticket, at once
        Error,              // an error and no ticket
        FromAnotherThread,  // a ticket, and the launch's end, each from a thread of its own
    };

    RecordingReviewPlatform(std::shared_ptr<ReviewRecord> record, Answer answer)
        : record_(std::move(record)), answer_(answer) {}

    std::unique_ptr<ReviewClient> CreateClient() override {
        ++record_->clients;
        return std::make_unique<Client>(record_, answer_);
    }

  private:
    class Client : public ReviewClient {
      public:
        Client(std::shared_ptr<ReviewRecord> record, Answer answer)
            : record_(std::move(record)), answer_(answer) {}

        void RequestReviewFlow(
            std::function<void(std::shared_ptr<const ReviewInfo>, ReviewError)> done) override {
            ++record_->requests;
            auto ticket = std::make_shared<ReviewInfo>();
            ticket->id = kTicket;
            if (answer_ == Answer::Error)
                done(nullptr, std::string("the store refused"));
            else
                Reply(answer_, [done, ticket] { done(ticket, std::nullopt); });
        }

        void LaunchReviewFlow(const ReviewInfo& ticket, std::function<void()> done) override {
            record_->launchedTickets.push_back(ticket.id);
            record_->launchThreads.push_back(std::this_thread::get_id());
            Reply(answer_, done);
        }

      private:
        static void Reply(Answer answer, const std::function<void()>& reply) {
            if (answer == Answer::FromAnotherThread)
                std::thread(reply).join();
            else
                reply();
        }

        std::shared_ptr<ReviewRecord> record_;
        Answer answer_;
    };

    std::shared_ptr<ReviewRecord> record_;
    Answer answer_;
};

}  // namespace ts
