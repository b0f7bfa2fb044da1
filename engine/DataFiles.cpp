#include "DataFiles.h"

#include <QEventLoop>

#include <optional>

bool DataFiles::Await(const std::function<void(Done)>& start) {
    std::optional<bool> answer;
    QEventLoop loop;
    start([&](bool written) {
        answer = written;
        loop.quit();
    });
    if (!answer)
        loop.exec();
    // Left without an answer, the program is ending: what was handed over is still on its way,
    // and the end waits for it before it saves what is left elsewhere. Nobody is asked again.
    return answer.value_or(true);
}
