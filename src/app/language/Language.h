/*
 * Collects the client's texts as views of string literals, which stay valid for the whole run and
 * can be passed on without copying. Plain texts are used as they are, while those with slots go
 * through fillText, which puts the values in from left to right. Nothing checks the number of
 * values against the slots, so a change to a slot's place or count must be matched wherever the
 * text is filled. The functions at the end cover texts that depend on a result code or on the
 * configuration.
 */
#pragma once

#include "app/language/FillText.h"

#include <optional>
#include <string>
#include <string_view>

/// The texts that the client shows. Fill those that hold "%d" or "%s" with `fillText`.
namespace zq::Language {

using Text = std::string_view;

// Everywhere.
inline constexpr Text isExitGame = "Are you sure you want to exit game?";
inline constexpr Text TIPS_LOGOUT = "Are you sure you want to log out?";
// SceneFlows::exitGame shows this on iOS in place of ending the app.
inline constexpr Text TIPS_NOTCONTINUEGAME = "Press the Home button to leave the game.";
inline constexpr Text TIPS_NETEORRN = "The network is not responding. Please try again.";
// The toast of setInputNumeric, shown when typed text has been taken back.
inline constexpr Text INPUT_NUMBER = "Please enter numbers only.";
inline constexpr Text COPY_SUCCEED = "Copied!";
inline constexpr Text SAVE_FAILED = "The picture could not be saved.";
inline constexpr Text SAVE_INALBUM = "Saved to your album.";
inline constexpr Text DOWNLOAD_FAILED = "The picture could not be downloaded.";
inline constexpr Text TIPS_DOWNLOAD_WHATSAPP = "Please install WhatsApp first.";
// One character but several bytes in UTF-8, so it has to be handled as a string and not as a
// single char.
inline constexpr Text India_Rupee = "₹";
// The currency name that DiamondName gives while G_SUPPORT_BLUE_DIAMOND is off. Texts that must
// follow the setting take the name from that function, not from here.
inline constexpr Text RealDiamondName = "Ruppe";
inline constexpr Text room_quan = "Round";
// Says in Chinese that the sender played a very enjoyable game today and that the reader should
// try it too.
inline constexpr Text wx_one_friend = "今天玩了一款很好玩的游戏，你也来试试！";
// Recommends the game to everybody in Chinese and calls on them to come and play together.
inline constexpr Text wx_cirle_of_friend = "推荐给大家一款很好玩的游戏，大家都来一起耍！";

// Start and update.
inline constexpr Text WAIT_CHECKRES = "Checking game files, please wait...";
inline constexpr Text WAIT_UPDATEING = "Downloading the update, please wait...";
inline constexpr Text WAIT_LOADRES = "Loading the game (no mobile data is used)...";
// Promises another attempt, so it fits only where the check is in fact started again.
inline constexpr Text TIPS_CHECKTIMEOUT = "The update check timed out. Trying again...";
inline constexpr Text TIPS_CONNETSERVERFAILD = "The server cannot be reached. Please check your network and try again.";
inline constexpr Text TIPS_NEWVERSIONSDOWNLOAD = "A new version is available. Update now?";
// The line break splits the text after its first sentence, so the label needs room for more than
// one line. The text also names an OK button, which the popup has to offer.
inline constexpr Text TIPS_UPDATE_FAILED =
    "Failed to link the server. \nPlease check the network and try again. Click OK to continue update.";
inline constexpr Text RESTART_HOTUPDATE = "Restart the game to use this update source.";

// Login.
inline constexpr Text INPUT_ACCOUNT = "Please enter an account name.";
// The minimum of 4 is written into the text, so it has to change together with the check that
// applies it.
inline constexpr Text INPUT_ACCOUNTTIPS = "An account name needs at least 4 characters.";
inline constexpr Text INPUT_NICKNAME = "Please enter a nickname.";
inline constexpr Text INPUT_PASSWORD = "Please enter your password.";
inline constexpr Text INPUT_PASSWORDTIPS = "Please enter a valid password.";
inline constexpr Text INPUT_TIPS2 = "Please enter your mobile number.";
inline constexpr Text INPUT_TIPS3 = "Please enter the OTP.";
// The 10 digits are part of the text as well and must agree with the check on the number.
inline constexpr Text Illegal_Phone = "Please enter a valid 10-digit mobile number.";
inline constexpr Text Illegal_OTP = "Please enter a valid OTP.";
inline constexpr Text PAGE_UNAVAILABLE = "This page is not available.";
// Despite the name this is no general status: it reports only a login that was not completed, as
// GG_STATUS does for Google.
inline constexpr Text FB_STATUS = "Facebook login was not completed.";
inline constexpr Text GG_STATUS = "Google login was not completed.";
inline constexpr Text SERVER_IS_FULL = "The server is full. Please try again later.";
inline constexpr Text PLAYER_BANNED = "This account is suspended. Please contact support.";
inline constexpr Text ACCOUNT_ALREADY_EXIST = "This account already exists.";
// For the password of an account. wrong_password, further down, differs only in case and belongs
// to joining a table, so the two are easily mixed up.
inline constexpr Text WRONG_PASSWORD = "Incorrect password. Please try again.";
inline constexpr Text MACHINE_CODE_ALREADY_EXIST = "This device is already registered.";
inline constexpr Text USER_ALREADY_EXIST = "This user is already registered. Please log in.";
inline constexpr Text USER_NOT_FOUND = "Account not found. Please register first.";
inline constexpr Text MOBILE_CODE_FAIL = "Incorrect OTP. Please try again.";
inline constexpr Text MOBILE_CODE_EXPIRY = "The OTP has expired. Please request a new one.";
inline constexpr Text RESET_PASSWORD_SUCCESS = "Your password has been reset.";
inline constexpr Text other_login = "Account is logged in elsewhere, you are offline";

// Lobby.
inline constexpr Text SWITCH_SUCCEED = "Account switched.";
inline constexpr Text feature_come_soon = "This feature is coming soon!";
inline constexpr Text game_come_soon = "This game is coming soon!";
inline constexpr Text game_room_error = "This room is not available.";
inline constexpr Text UPDATEPLAYERINFO_SUCCEED = "Profile updated.";
inline constexpr Text UPDATEPLAYERINFO_FAILD = "Your profile could not be updated.";
// Tells the player that the bonus was collected before; the text for a successful collection is
// RECEIVE_SUCCESSFULLY.
inline constexpr Text GET_BONUS = "You have already collected this bonus.";
inline constexpr Text NOT_ARRIVED = "This bonus is not available yet.";
inline constexpr Text RECEIVE_SUCCESSFULLY = "Bonus collected!";
inline constexpr Text INPUT_NO_CODE = "Please enter an invite code.";
inline constexpr Text Illegal_Code = "Please enter a valid code.";
inline constexpr Text INPUT_TIP_CUSTOMER = "Please describe your question.";
// The slot takes the seconds left: 30 gives "You can write again in 30 s".
inline constexpr Text INPUTBOX_TIP_WAIT = "You can write again in %d s";
inline constexpr Text SERVICE_OFFLINE = "Support cannot be reached: the game is not connected.";
inline constexpr Text KYC_SAVED = "Successfully saved";
inline constexpr Text KYC_NOT_SAVED = "Your details could not be saved.";

// Shop.
inline constexpr Text CHOOSE_ONEGOODS = "Please choose an amount.";
// The rupee sign is already in the text, so the value comes without one: "500" gives "Add ₹500 to
// your balance?".
inline constexpr Text TIPS_RECHARGE = "Add ₹%s to your balance?";
// Confirms that details were saved, whereas BIND_INFORMATION asks the player to enter them.
inline constexpr Text BINGING_PAYPHONE = "Your details have been saved.";
inline constexpr Text BIND_INFORMATION = "Please bind your information";
inline constexpr Text PAYMENTS_NOT_SET_UP = "Payments are not set up.";
inline constexpr Text diamond_buy_gold_done = "Purchased Successfully!";
inline constexpr Text buy_diamond_done = "PurchaseRuppeSuccessfully!";
// The leading space lets the text follow an amount directly: "50" in front gives "50 reward has
// been added to your account."
inline constexpr Text TIPS_DAOZHANG = " reward has been added to your account.";
inline constexpr Text TIPS_LINGQUFAILD = "The reward could not be collected.";

// Withdrawal.
inline constexpr Text INPUT_TIPS1 = "Please enter your name.";
inline constexpr Text INPUT_TIPS4 = "Please enter your UPI ID.";
// One text for two fields, the account number and the bank name; the IFSC code has its own.
inline constexpr Text INPUT_TIPS5 = "Please enter your account number and bank name.";
inline constexpr Text INPUT_TIPS6 = "Please enter the IFSC code.";
// The 6 is fixed in the text and must agree with the check on the account number.
inline constexpr Text INPUT_TIPS8 = "An account number needs at least 6 digits.";
inline constexpr Text INPUT_TIPS9 = "Please enter an amount.";
// The minimum is filled in and not fixed: 100 gives "The minimum withdrawal is ₹100."
inline constexpr Text INPUT_TIPS10 = "The minimum withdrawal is ₹%d.";
inline constexpr Text INPUT_TIPS11 = "This is more than you can withdraw.";
inline constexpr Text Illegal_UPI = "Please enter a valid UPI ID.";
inline constexpr Text Illegal_IFSC = "Please enter a valid IFSC code.";
inline constexpr Text Illegal_BANKNAME = "Please enter a valid bank name.";
inline constexpr Text WITHDRAW_NO_UPI = "Please add a UPI ID first.";
inline constexpr Text WITHDRAW_NO_BANK = "Please add a bank account first.";
inline constexpr Text WITHDRAWAL_FAILED = "This withdrawal is not complete. Contact support for help.";
// The number in each name from 0 to 5 is the code for which withdrawResult returns the text. Code
// 0 is a failure and 5 the accepted request, so 0 must not be read as success.
inline constexpr Text withdraw_result_0 = "The withdrawal failed. Please try again.";
inline constexpr Text withdraw_result_1 = "Your withdrawable balance is too low.";
inline constexpr Text withdraw_result_2 = "This amount is outside the withdrawal limits.";
inline constexpr Text withdraw_result_3 = "You have reached today's withdrawal limit.";
inline constexpr Text withdraw_result_4 = "Please check your bank or UPI details.";
inline constexpr Text withdraw_result_5 = "Your withdrawal request has been submitted.";
// withdrawResult does not return this one, not even for code 6; it has to be used by its name.
inline constexpr Text withdraw_result_6 = "The payment service is busy. Please try again later.";

// Bonus ledger.
inline constexpr Text REWARDSTYPE1 = "Welcome bonus";
inline constexpr Text REWARDSTYPE2 = "Recharge bonus";
inline constexpr Text REWARDSTYPE3 = "Daily sign-in";
inline constexpr Text REWARDSTYPE4 = "Sign-in streak";
inline constexpr Text REWARDSTYPE5 = "Used at a table";
inline constexpr Text REWARDSTYPE6 = "Expired";

// Joining a table.
inline constexpr Text wrong_password = "Wrong password!";
inline constexpr Text close_vip_server_maintain =
    "The server is under maintenance, temporarily shut down and open the room";
inline constexpr Text gold_over_max = "Gold over max!";
inline constexpr Text gold_low = "Gold low!";
inline constexpr Text room_id_wrong = "Room id wrong";
inline constexpr Text vip_table_is_full = "Vip table is full";
inline constexpr Text vip_table_is_over = "Vip table is over";
inline constexpr Text is_playing_cannot_enter = "playing now cannot enter";
// Says in Chinese that today's wins and losses have passed the daily limit and that play can go on
// tomorrow. The slot takes that limit, counted in gold coins.
inline constexpr Text game_record_out_limit = "您今日输赢超过单日限制(%d金币)，无法再进行游戏，请明天再来";
// Says in Chinese that a continued club table admits only certain players for a limited time; the
// second line asks the player to try again later.
inline constexpr Text club_vip_continue_table_locked = "亲友圈续局房间，时间限制内只允许指定玩家进入\n请稍后再试";
inline constexpr Text GAME_OBSERVER = "You are watching. You will join the next round.";

// At any table.
inline constexpr Text TIPS_LEAVEROOM2 = "Are you sure you want to leave the table?";
inline constexpr Text GAME_NOTRETRUNLOBBY = "You cannot leave the table during a match.";
// The slot is meant for a player's number, but fillText formats any value the same way for "%d"
// and "%s", so a name would also be accepted.
inline constexpr Text CLUB_INVITATION = "Player %d invites you to a club.";
inline constexpr Text GAME_ADMINLEVALROOM = "An administrator has removed you from the table.";
inline constexpr Text GAME_EXPRESSION_CD = "Please wait a moment before sending another.";
inline constexpr Text TIPS_RUMMY_CANNOT_CHANGE = "You cannot switch tables during a round.";

// Rummy.
inline constexpr Text TIPS_RUMMY_START = "The game starts in %d s";
// A countdown must fill this pattern anew for each second, because the filled string has no slot
// left: 5 gives "The game starts in 5 s".
inline constexpr Text TIPS_RUMMY_DELAR = "%s is the dealer";
// The dealer's name goes in unchanged, even if it contains a percent sign.
inline constexpr Text TIPS_RUMMY_DROP = "Are you sure you want to drop this round?";
inline constexpr Text TIPS_RUMMY_FINISH = "Your hand still has points. Finish anyway?";
inline constexpr Text TIPS_RUMMY_DECLARE_NOTICE = "Group your cards and declare.";
// Warns that leaving costs the round; TIPS_RUMMY_LEAVE_2 asks without that warning, so the choice
// depends on whether the player still has a round to lose.
inline constexpr Text TIPS_RUMMY_LEAVE_1 = "If you leave now, you will drop this round. Leave the table?";
// Reads the same as TIPS_LEAVEROOM2 but is a constant of its own, so a change to one does not
// reach the other.
inline constexpr Text TIPS_RUMMY_LEAVE_2 = "Are you sure you want to leave the table?";

// Teen Patti.
inline constexpr Text TIPS_LEAVEROOM1 = "If you leave now, you will lose your bets. Leave the table?";
// The counterpart of TIPS_LEAVEROOM1 for switching tables: both warn that the bets are lost.
inline constexpr Text GAME_CHANGE_TABLES = "If you switch now, you will lose your bets. Switch tables?";
// Despite the name this reports the refusal of a side show, not the request for one.
inline constexpr Text SIDESHOW_REQUEST = "The side show was declined.";
inline constexpr Text POOL_LIMIT = "Pot limit reached. All hands will be shown.";
inline constexpr Text COINS_NOTENOUGH = "You do not have enough chips for this bet.";
inline constexpr Text GAME_NOTSTART = "The round has not started yet.";

/// The text for the result code of a withdrawal answer (0 to 5).
[[nodiscard]] std::optional<Text> withdrawResult(int code);

// These name the currency, which depends on G_SUPPORT_BLUE_DIAMOND.
[[nodiscard]] std::string DiamondName();
// Gives the same name as DiamondName.
[[nodiscard]] std::string diamond_name();
// The result still holds a "%d" slot for the amount and has to go through fillText: with the name
// "Ruppe", 10 gives "Ruppex10".
[[nodiscard]] std::string get_diamond_desc();
// The currency name is already filled in, but the amount is still an open "%d" slot.
[[nodiscard]] std::string buy_blue_diamond_done();
// Holds no slot and can be shown as returned.
[[nodiscard]] std::string fangka_not_found();

} // namespace zq::Language
