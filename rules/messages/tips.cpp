/*
 * Chooses the exercise tip for a given second and works out how long the tip timer waits next.
 * Both public functions first bring the second into 0-59 through secondOfMinute(). Nothing is
 * remembered between calls: the caller keeps the current interval and hands it back on the next
 * tick.
 */
#include "messages/tips.h"

#include <QCoreApplication>

#include <array>

namespace {

// The index is the second of the minute, so inserting a tip in the middle moves all later ones by
// a second. QT_TRANSLATE_NOOP only marks the text for extraction and leaves the source string in
// the array; tipForSecond() translates it, and its context must stay "Tips" to match. Keep 60
// rows: with fewer, the remaining elements would be null pointers, and more would not compile.
// Neighbouring literals without a comma between them form one row.
constexpr std::array<const char*, 60> tips = {
    QT_TRANSLATE_NOOP("Tips", "温馨提示：运动前要热身提高肌肉温度，否则扭伤的机率会升高。"),  // 0
    QT_TRANSLATE_NOOP("Tips", "温馨提示：运动前要热身提高肌肉温度，否则扭伤的机率会升高。"),
    QT_TRANSLATE_NOOP("Tips", "跳错了不要紧，音乐不会告状。"),
    QT_TRANSLATE_NOOP("Tips", "镜子里那位跳得不错，记得给他鼓鼓掌。"),
    QT_TRANSLATE_NOOP("Tips", "慢慢来，蜗牛也爬上了金字塔。"),
    QT_TRANSLATE_NOOP("Tips", "今天的笨拙，是明天的基本功。"),  // 5
    QT_TRANSLATE_NOOP("Tips", "先学会走再学会飞，先学会数拍子再学会帅。"),
    QT_TRANSLATE_NOOP("Tips", "腿抬不高没关系，心气先抬高。"),
    QT_TRANSLATE_NOOP("Tips", "重复不丢人，丢人的是只看不练。"),
    QT_TRANSLATE_NOOP("Tips", "一、二、三、四……数错了？再来一遍！"),
    QT_TRANSLATE_NOOP("Tips", "节奏感是练出来的，不是天上掉下来的。"),  // 10
    QT_TRANSLATE_NOOP("Tips", "同手同脚也是一种风格，只是还不流行。"),
    QT_TRANSLATE_NOOP("Tips", "出汗是身体在给你点赞。"),
    QT_TRANSLATE_NOOP("Tips", "耐心是最好的舞伴，从不踩你的脚。"),
    QT_TRANSLATE_NOOP("Tips", "看十遍不如跟着跳一遍。"),
    QT_TRANSLATE_NOOP("Tips", "每天进步一点点，一年后吓自己一跳。"),  // 15
    QT_TRANSLATE_NOOP("Tips", "跳累了喝口水，高手也要补水。"),
    QT_TRANSLATE_NOOP("Tips", "动作卡住了？把它切成小段，一段一段啃。"),
    QT_TRANSLATE_NOOP("Tips", "别跟昨天的别人比，跟昨天的自己比。"),
    QT_TRANSLATE_NOOP("Tips", "练舞的人不会老，只会越来越有型。"),
    QT_TRANSLATE_NOOP("Tips", "今天没跳好？明天的你会感谢今天没放弃的你。"),  // 20
    QT_TRANSLATE_NOOP("Tips", "音乐一响，烦恼靠边站。"),
    QT_TRANSLATE_NOOP("Tips", "再难的动作，也怕笨功夫。"),
    QT_TRANSLATE_NOOP("Tips", "慢速练准，快速才稳。"),
    QT_TRANSLATE_NOOP("Tips", "笑着练，动作都会变得好看。"),
    QT_TRANSLATE_NOOP("Tips", "邻居敲门了？说明你的脚步很有力量。"),  // 25
    QT_TRANSLATE_NOOP("Tips", "学不会的不是动作，是还没练够的次数。"),
    QT_TRANSLATE_NOOP("Tips", "摔倒了就当是地板舞的入门课。"),
    QT_TRANSLATE_NOOP("Tips", "肌肉会记住你流过的每一滴汗。"),
    QT_TRANSLATE_NOOP("Tips", "跳舞没有观众也没关系，你就是第一排。"),
    QT_TRANSLATE_NOOP("Tips", "别着急，老师当年也是从左右不分开始的。"),  // 30
    QT_TRANSLATE_NOOP("Tips", "今天跳一遍，明天跳十遍，后天就成了习惯。"),
    QT_TRANSLATE_NOOP("Tips", "身体僵硬？多拉伸，它会慢慢听话的。"),
    QT_TRANSLATE_NOOP("Tips", "跟不上节拍时，先跟上呼吸。"),
    QT_TRANSLATE_NOOP("Tips", "认真模仿的人，迟早会有自己的风格。"),
    QT_TRANSLATE_NOOP("Tips", "累了就歇一歇，坚持不等于硬撑。"),  // 35
    QT_TRANSLATE_NOOP("Tips", "舞跳得好不好，先看笑得好不好。"),
    QT_TRANSLATE_NOOP("Tips", "把难点多循环几遍，它就不难了。"),
    QT_TRANSLATE_NOOP("Tips", "转圈转晕了？地球天天转，也没见它抱怨。"),
    QT_TRANSLATE_NOOP("Tips", "现在的你，比刚打开这个程序时更厉害了。"),
    QT_TRANSLATE_NOOP("Tips",
                      "温馨提示：学会调整呼吸有助于您的运动，均匀而平缓。不可憋气。"),  // 40
    QT_TRANSLATE_NOOP("Tips", "温馨提示：您转圈后会站不稳吗？您该练习平衡了，多练单脚站立。"),
    QT_TRANSLATE_NOOP("Tips", "学舞像煮汤，火候到了自然香。"),
    QT_TRANSLATE_NOOP("Tips", "别怕别人看，他们只是羡慕你敢跳。"),
    QT_TRANSLATE_NOOP("Tips", "温馨提示：一个动作是如何出神入化的？把它做一千遍，一万遍！"),
    QT_TRANSLATE_NOOP(
        "Tips",
        "温馨提示：您越是进步快，水平越是高，越是多瓶颈，克服难度越是大，永远如此！"),  // 45
    QT_TRANSLATE_NOOP("Tips", "温馨提示：即使水平很高，保持一颗新手的心有助于您的提高，保持动力。"),
    QT_TRANSLATE_NOOP("Tips", "没有天生的舞者，只有不停练的普通人。"),
    QT_TRANSLATE_NOOP("Tips",
                      "温馨提示：学习的最佳途径就是模仿，只有通过模仿，才有机会青出于蓝而胜于蓝。"),
    QT_TRANSLATE_NOOP("Tips",
                      "温馨提示：当您非常不想练，实际正是最需要练的时候。忘记惰性，逆而坚持，你会得"
                      "到不俗的进步！"),
    QT_TRANSLATE_NOOP("Tips", "拍子数对了，动作就对了一半。"),  // 50
    QT_TRANSLATE_NOOP("Tips", "休息也是训练的一部分，不必内疚。"),
    QT_TRANSLATE_NOOP("Tips", "一个动作练到不用想，才算真正学会。"),
    QT_TRANSLATE_NOOP("Tips", "沙发很软，但舞池更有意思。"),
    QT_TRANSLATE_NOOP(
        "Tips",
        "温馨提示：在视频网站（比如优酷）看过的视频，其实已作为FLV文件下载到浏览器的缓存文件夹里，"
        "找出来用转换软件转成任意格式，就能拿来模仿练习。"),
    QT_TRANSLATE_NOOP("Tips", "今天多练五分钟，明天少愁五分钟。"),  // 55
    QT_TRANSLATE_NOOP("Tips", "温馨提示：多赞美别人是一种美德。"),
    QT_TRANSLATE_NOOP("Tips", "汗水不会骗人，镜子也不会。"),
    QT_TRANSLATE_NOOP("Tips", "学跳舞最大的秘诀：再来一遍。"),
    QT_TRANSLATE_NOOP("Tips", "跳完记得拉伸，明天的腿会谢谢你。"),
};

// The remainder in C++ takes the sign of the dividend, hence the added 60 and second remainder: -1
// gives -1, then 59, and 75 gives 15, then 75, then 15 again. The result is always a valid index
// into `tips`.
int secondOfMinute(int second)
{
    return (second % 60 + 60) % 60;
}

}  // namespace

// Translates at each call, so a translator installed later applies from the next tip on.
QString tipForSecond(int second)
{
    return QCoreApplication::translate("Tips", tips[size_t(secondOfMinute(second))]);
}

int nextTipInterval(int second, int interval)
{
    // Reduced first, so that second 94 counts as 34 and leaves the interval alone.
    const int s = secondOfMinute(second);
    if (s >= 1 && s <= 34) return interval;
    // The limit is tested before growing, so 20000 still becomes 20100, and the next tick outside
    // seconds 1-34 returns it to 4000. An interval of 20100 reached at second 59 or 0 is kept
    // through seconds 1-34.
    return interval > 20000 ? 4000 : interval + 100;
}
