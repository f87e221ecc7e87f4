/*
 * Turns Qt strings into the C arrays and node trees mpv's asynchronous command calls take; the
 * bytes stay owned by locals of the sending function, and true means only that mpv accepted the
 * request, its outcome coming with the reply event.
 */
#include "playback/mpv_commands.h"

#include <QByteArrayList>
#include <mpv/client.h>

#include <vector>

namespace {

// The node borrows the bytes of `text`, which must outlive it; a temporary would leave it
// dangling.
mpv_node stringNode(const QByteArray& text)
{
    mpv_node node{};
    node.format = MPV_FORMAT_STRING;
    node.u.string = const_cast<char*>(text.constData());
    return node;
}

}  // namespace

bool sendMpvCommand(mpv_handle* mpv, uint64_t reply, const QStringList& args)
{
    if (!mpv) return false;
    QByteArrayList utf8;
    for (const QString& arg : args) utf8.append(arg.toUtf8());
    // Pointers are taken only once `utf8` is complete, and it keeps their bytes alive through the
    // call.
    std::vector<const char*> argv;
    for (const QByteArray& arg : utf8) argv.push_back(arg.constData());
    // mpv finds the end of the arguments by this null.
    argv.push_back(nullptr);
    return mpv_command_async(mpv, reply, argv.data()) >= 0;
}

// mpv copies the command before this returns, so every node may point into locals.
bool sendMpvLoad(mpv_handle* mpv, uint64_t reply, const QString& target, const ItemOptions& options)
{
    if (!mpv) return false;
    std::vector<mpv_node> values;
    std::vector<char*> keys;
    for (const auto& [name, value] : options) {
        values.push_back(stringNode(value));
        keys.push_back(const_cast<char*>(name.constData()));
    }
    // Built after the loop, since a growing vector may move its elements; without options the map
    // has 0 entries.
    mpv_node_list optionList{int(values.size()), values.data(), keys.data()};
    mpv_node optionMap{};
    optionMap.format = MPV_FORMAT_NODE_MAP;
    optionMap.u.list = &optionList;

    const QByteArray url = target.toUtf8();
    const QByteArray loadfile("loadfile"), replace("replace");
    // Each value pairs by index with its name in `argNames`, and the 4 below counts both.
    mpv_node args[] = {stringNode(loadfile), stringNode(url), stringNode(replace), optionMap};
    char* argNames[] = {const_cast<char*>("name"), const_cast<char*>("url"),
                        const_cast<char*>("flags"), const_cast<char*>("options")};
    mpv_node_list argList{4, args, argNames};
    mpv_node command{};
    command.format = MPV_FORMAT_NODE_MAP;
    command.u.list = &argList;
    return mpv_command_node_async(mpv, reply, &command) >= 0;
}
