#pragma once

#include <QValidator>
#include <functional>

// Leaves out of a line box the characters it must not hold, whichever way they came in: typed,
// pasted, dropped or composed. The double quote, which would end a quoted field of a file, is
// always left out without a word; any other character that `keeps` refuses is left out too, and
// the characters left out by one change are handed to `leftOut`.
class CharacterFilter : public QValidator {
public:
    using Keeps = std::function<bool(char32_t)>;
    using LeftOut = std::function<void(const QString& characters)>;

    explicit CharacterFilter(QObject* parent, Keeps keeps = {}, LeftOut leftOut = {});

    State validate(QString& input, int& position) const override;

private:
    Keeps m_keeps;
    LeftOut m_leftOut;
};
