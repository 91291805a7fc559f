#pragma once

#include "app/widgets/PagedList.h"

// The tabs of the referral activity that list what the server sends. Each is a member of the popup that owns its
// panel, and takes its answers whether or not it is the open one. `open` asks again for the page that was shown last.
namespace zq {

/// The player's totals, and their bonus day by day.
class MyBonusTab {
public:
    explicit MyBonusTab(Node& panel);
    void open() const;

private:
    PagedList list_;
};

/// The friends that the player has invited.
class ReferralTab {
public:
    explicit ReferralTab(Node& panel);
    void open() const;

private:
    PagedList list_;
};

/// The best referrers, and the player's own rank.
class BillboardTab {
public:
    explicit BillboardTab(Node& panel);
    void open() const;

private:
    PagedList list_;
};

} // namespace zq
