// AlertAnswers.h: the answers the simulated user gives to alerts, confirmations and prompts, in
// the order they will be asked; whoever shows such a dialog takes the next answer.
#pragma once

#include <string>
#include <vector>

namespace driver {

void QueueAlertAnswer(const std::u16string& answer);
// Records the question and takes the next answer; false (answer unchanged) when none is queued.
bool TakeAlertAnswer(const std::u16string& question, std::u16string& answer);
int PendingAlertAnswerCount();
// Every question asked since the last reset, in order.
std::vector<std::u16string> AskedAlerts();
void ResetAlertAnswers();

} // namespace driver
