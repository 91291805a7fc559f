#include "app/lobby/support/ChatRow.h"

#include "app/global/GameGlobal.h"
#include "app/global/format/DisplayText.h"
#include "app/global/images/CircleSprite.h"
#include "app/lobby/LocalPlayer.h"
#include "app/msg/LobbyMsgs.h"
#include "app/msg/Records.h"
#include "app/zelqorix/common/SeatEffects.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace zq {
namespace {

constexpr auto kServiceAvatar = "kw_common/res/head/head_girl1.png";
constexpr std::size_t kMaskedNameLength = 16;

constexpr float kMinTextWidth = 375;
constexpr float kMaxTextWidth = 640;
constexpr float kBubblePadding = 40;
constexpr float kLineGap = 3;
constexpr Size kSmallestBubble{400, 70};
constexpr Size kSmallestRow{860, 120};
/// What a tall row gives back of the smallest one's bottom margin.
constexpr float kTallRowTrim = 25;

struct RowSizes {
    float textWidth = kMinTextWidth;
    Size bubble = kSmallestBubble;
    Size row = kSmallestRow;
};

RowSizes sizesFor(Size line) {
    if (line.width <= kMinTextWidth)
        return {};
    RowSizes sizes{std::min(line.width, kMaxTextWidth)};
    sizes.bubble.width = sizes.textWidth + kBubblePadding;
    if (const float fullLines = std::floor(line.width / kMaxTextWidth); fullLines >= 2) {
        const float pitch = line.height + kLineGap;
        sizes.bubble.height += (fullLines - 1) * pitch;
        sizes.row.height += fullLines * pitch - kTallRowTrim;
    }
    return sizes;
}

void showText(Node& row, std::string text) {
    std::ranges::replace(text, '\r', ' ');
    std::ranges::replace(text, '\n', ' ');
    auto& label = row.get<Label>("chatmsg_text");
    const RowSizes sizes = sizesFor(measureText(text, label.style()));

    row.setSize(sizes.row);
    row.get("contans").setSize(sizes.bubble);
    label.setSize({sizes.textWidth, 0});
    label.setText(setLineFeedByMaxLineWidth(text, static_cast<std::size_t>(sizes.textWidth)));
    // Breaking between words can take more lines than the bubble was measured for.
    if (label.size().height > sizes.bubble.height)
        label.setSize({sizes.textWidth, sizes.bubble.height});
}

} // namespace

bool isFromService(const CustomerServiceDetail& record) {
    return record.sendId == 0;
}

void fillChatRow(Node& row, const CustomerServiceDetail& record) {
    const GamePlayerVO& player = g_gameGlobal->getMyselfInfo();
    const bool service = isFromService(record);
    if (hasPlayerRecord())
        createCircleSprite(service ? kServiceAvatar : numberedAvatar(player.headImg), kAvatarMask, row.get("head"));
    if (!service)
        row.get<Label>("name_text").setText(cutShowTextStr(player.playerName, kMaskedNameLength));
    row.get<Label>("datatime_text").setText(record.createTime);
    showText(row, record.content);
}

} // namespace zq
