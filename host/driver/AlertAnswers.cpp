// AlertAnswers.cpp: the answer queue and the record of questions.
#include "driver/AlertAnswers.h"

#include <deque>

namespace driver {

namespace {

struct AlertWorld {
    std::deque<std::u16string> answers;
    std::vector<std::u16string> asked;
};

AlertWorld* gWorld = nullptr;

AlertWorld& world() {
    if (!gWorld) gWorld = new AlertWorld;
    return *gWorld;
}

} // namespace

void QueueAlertAnswer(const std::u16string& answer) {
    world().answers.push_back(answer);
}

bool TakeAlertAnswer(const std::u16string& question, std::u16string& answer) {
    world().asked.push_back(question);
    if (world().answers.empty()) return false;
    answer = world().answers.front();
    world().answers.pop_front();
    return true;
}

int PendingAlertAnswerCount() {
    return static_cast<int>(world().answers.size());
}

std::vector<std::u16string> AskedAlerts() {
    return world().asked;
}

void ResetAlertAnswers() {
    delete gWorld;
    gWorld = nullptr;
}

} // namespace driver
