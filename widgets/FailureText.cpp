#include "FailureText.h"

#include "DisplayName.h"

QString failureText(lumetta::Action action, const lumetta::Failure &failure)
{
    const lumetta::NameDecoder decode = [](std::string_view name) {
        return displayName(name).toStdString();
    };
    return QString::fromStdString(lumetta::failureMessage(action, failure, decode));
}
