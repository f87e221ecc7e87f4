/*
 * Describes the menus as constant tables that code building them can walk. Each row of kMenus
 * joins an id, a name and a caption to a span over one of the entry arrays, and each entry is an
 * item, a separator or a link to another menu by its id. Nesting exists only through those links:
 * isSubmenu finds it by searching the entries, so moving a link is enough to move a menu, and a
 * menu without one belongs on the bar.
 */
#pragma once

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <span>

#include "input/command_table.h"

// Where the menus show the commands' items: the menus in the order they are made, each with its
// entries in order. A menu that no other opens goes on the menu bar. The items themselves, with
// their captions, accelerators and states, are the rows of command_table.h.

enum class MenuId : std::uint8_t {
    // The ids stand in the same order as the rows of kMenus, one row for each; a new id needs a
    // row there.
    filem,
    controln,
    setval100,
    speednum,
    replaysetnum,
    asgdfgsd,
    fhsdfsd,
    addtools,
    practicem,
    helpm,
    languagem,
};

// kind says which of the other members count. The rest keep their defaults, which may look like
// real values, so read kind first.
struct MenuEntry {
    enum Kind : std::uint8_t { Item, Separator, Submenu } kind;
    Command command{};  // an item's
    // A separator's object name and caption: a disabled item of dashes, as the design has it.
    const char* name = nullptr;
    const char* caption = nullptr;
    MenuId submenu{};  // the menu a submenu entry opens
};

// Owns nothing: the span and both texts point to constants that live as long as the program.
struct Menu {
    MenuId id;
    const char* name;     // object name
    const char* caption;  // as written, marked for translation
    std::span<const MenuEntry> entries;
};

namespace menu_entries {
using enum Command;

constexpr MenuEntry item(Command command)
{
    return {MenuEntry::Item, command};
}

// The empty braces only fill the command's place and name no command to run.
constexpr MenuEntry separator(const char* name, const char* caption)
{
    return {MenuEntry::Separator, {}, name, caption};
}

// The values are matched to the members by position, so a member added to MenuEntry ahead of
// submenu shifts them.
constexpr MenuEntry submenu(MenuId menu)
{
    return {MenuEntry::Submenu, {}, nullptr, nullptr, menu};
}

// to_array counts the entries itself, so a line can be added or removed without touching a size.
inline constexpr auto kFile = std::to_array<MenuEntry>({
    item(alllist),
    item(maketutorial),
    item(dghdffsadsf),
    item(sgdgdfsasdf),
    item(sdsafsdf),
    separator("jhgfgdf", "--------"),
    item(openfile1),
    item(openfold),
    item(gsdgosdfadg),
    separator("vnmcvxz", "--------"),
    item(exitm),
});
// Opens three of the four submenus; the fourth, languagem, hangs under helpm.
inline constexpr auto kPlayback = std::to_array<MenuEntry>({
    item(playnum),
    item(pausenum),
    item(stopnum),
    item(beforemov),
    item(nextmov),
    separator("hfsdf", "--------"),
    item(backsong),
    item(nextsong),
    separator("fhjhdsf", "--------"),
    submenu(MenuId::setval100),
    submenu(MenuId::speednum),
    item(partreplay),
    submenu(MenuId::replaysetnum),
    separator("fdsfdghf", "--------"),
    item(keyboardused),
    item(fullscr),
    item(fgsdfaf),
});
inline constexpr auto kVolume = std::to_array<MenuEntry>({
    item(valadd),
    item(valjjj),
    item(val100),
    item(val000),
});
inline constexpr auto kSpeed = std::to_array<MenuEntry>({
    item(addspeednum),
    item(lownum),
    item(lowspeed40),
    item(goodspeed),
});
inline constexpr auto kRepeatCount = std::to_array<MenuEntry>({
    item(re2),
    item(re3),
    item(re4),
    item(re5),
    item(re6),
    item(re7),
    item(re8),
    item(re9),
    item(re10),
    item(re20),
    item(re30),
    item(re50),
    item(re100),
    item(re500),
    item(re1000),
    item(re10w),
});
inline constexpr auto kList = std::to_array<MenuEntry>({
    item(addpart),
    item(editpart),
    item(delpart),
    item(fhfdhghjhfds),
    item(alldelpart),
    item(fjdfsaf),
    item(whatispart),
});
inline constexpr auto kWindow = std::to_array<MenuEntry>({
    item(win111),
    item(win222),
    item(win333),
    item(sfdasgf),
    item(dgsdgkk),
    item(fdgdfsdasa),
    item(jjmode),
});
// Separators stand before, between and after the items, each with an object name of its own, as
// everywhere in these tables.
inline constexpr auto kTools = std::to_array<MenuEntry>({
    separator("dsfhg", "----------------"),
    item(sdfasdffs),
    separator("jfdgs", "----------------"),
    item(sxsdfsd),
    separator("hldsdf", "----------------"),
    item(efgdssd),
    separator("tgjdsfasfd", "----------------"),
    item(sdfsdfsf),
    separator("hsdsdfs", "----------------"),
});
inline constexpr auto kPractice = std::to_array<MenuEntry>({
    item(mirrorview),
    item(countin),
    item(speedladder),
    item(buildup),
    item(seamlessrepeat),
});
inline constexpr auto kHelp = std::to_array<MenuEntry>({
    item(qreadme),
    item(readmetxt),
    item(forsoftn),
    item(forzorvat),
    separator("sfsfsldslds", "---------"),
    item(checknew),
    item(dghdffsadsf2),
    item(hfdgasdf),
    submenu(MenuId::languagem),
});
inline constexpr auto kLanguage = std::to_array<MenuEntry>({
    item(langsystem),
    item(langzh),
    item(langen),
});
}  // namespace menu_entries

// A submenu's row comes after the row of the menu that opens it. The context "Menus" has to be
// used again when a caption is translated.
inline constexpr auto kMenus = std::to_array<Menu>({
    {MenuId::filem, "filem", QT_TRANSLATE_NOOP("Menus", "文件"), menu_entries::kFile},
    {MenuId::controln, "controln", QT_TRANSLATE_NOOP("Menus", "播放控制"), menu_entries::kPlayback},
    {MenuId::setval100, "setval100", QT_TRANSLATE_NOOP("Menus", "音量设置"), menu_entries::kVolume},
    {MenuId::speednum, "speednum", QT_TRANSLATE_NOOP("Menus", "播放速度"), menu_entries::kSpeed},
    {MenuId::replaysetnum, "replaysetnum", QT_TRANSLATE_NOOP("Menus", "复读次数"),
     menu_entries::kRepeatCount},
    {MenuId::asgdfgsd, "asgdfgsd", QT_TRANSLATE_NOOP("Menus", "列表"), menu_entries::kList},
    {MenuId::fhsdfsd, "fhsdfsd", QT_TRANSLATE_NOOP("Menus", "窗口状态"), menu_entries::kWindow},
    {MenuId::addtools, "addtools", QT_TRANSLATE_NOOP("Menus", "附加功能"), menu_entries::kTools},
    {MenuId::practicem, "practicem", QT_TRANSLATE_NOOP("Menus", "练习"), menu_entries::kPractice},
    {MenuId::helpm, "helpm", QT_TRANSLATE_NOOP("Menus", "帮助"), menu_entries::kHelp},
    {MenuId::languagem, "languagem", QT_TRANSLATE_NOOP("Menus", "语言 / Language"),
     menu_entries::kLanguage},
});

// Whether another menu opens this one; the others go on the menu bar.
constexpr bool isSubmenu(MenuId menu)
{
    // The test of kind is needed because items and separators carry the default submenu value 0,
    // which is filem; without it filem would count as a submenu. For speednum the search passes
    // the entries of filem and ends with true in those of controln.
    for (const Menu& owner : kMenus)
        for (const MenuEntry& entry : owner.entries)
            if (entry.kind == MenuEntry::Submenu && entry.submenu == menu) return true;
    return false;
}
