#include "input/key_bindings.h"

#include <QKeySequence>

#include <vector>

#include "input/command_keys.h"

namespace {

enum class Kind { Shortcut, Ctrl, OwnKey, ArrowCommandKey, Arrows };

struct Binding {
    QString key;
    QString owner;
    Kind kind;
};

QString portable(QKeyCombination key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

QString ownerOf(const CommandRow& row)
{
    return QString::fromUtf8(row.item.name ? row.item.name : row.keysLabel);
}

std::vector<Binding> bindingsOf(std::span<const CommandRow> rows)
{
    std::vector<Binding> bindings;
    for (const CommandRow& row : rows) {
        const QString owner = ownerOf(row);
        if (!row.shortcut.empty()) {
            const QKeySequence shortcut(shortcutText(row), QKeySequence::PortableText);
            bindings.push_back({portable(shortcut[0]), owner, Kind::Shortcut});
        }
        if (row.ctrlKey != Qt::Key{})
            bindings.push_back({portable(Qt::ControlModifier | row.ctrlKey), owner, Kind::Ctrl});
        for (const Qt::Key key : {row.key, row.clicker[0], row.clicker[1]})
            if (key != Qt::Key{}) bindings.push_back({portable(key), owner, Kind::OwnKey});
        if (!row.arrows.sequence.empty())
            bindings.push_back({QStringView(row.arrows.sequence).toString(), owner, Kind::Arrows});
    }
    for (const ArrowKey& key : kArrowKeys)
        bindings.push_back({portable(key.key), "arrow commands", Kind::ArrowCommandKey});
    return bindings;
}

bool clash(const Binding& a, const Binding& b)
{
    if (a.key != b.key || (a.kind == Kind::Arrows) != (b.kind == Kind::Arrows)) return false;
    return a.kind == Kind::Shortcut || b.kind == Kind::Shortcut || a.kind == b.kind;
}

}  // namespace

std::optional<KeyClash> keyBoundTwice(std::span<const CommandRow> rows)
{
    const std::vector<Binding> bindings = bindingsOf(rows);
    for (auto later = bindings.begin(); later != bindings.end(); ++later)
        for (auto earlier = bindings.begin(); earlier != later; ++earlier)
            if (clash(*earlier, *later)) return KeyClash{later->key, earlier->owner, later->owner};
    return std::nullopt;
}
