// The battle HUD's style table (battle `S`), read as group, then key: `S.MINIMAP.BORDER`.
//
// Its font specs carry their colour, unlike those of the font table; the few without one take
// the colour or tint of the text that uses them. Each group converts to a record of its entries.
#pragma once

#include <optional>
#include <string_view>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/value.hpp"

namespace ui {

// The atlas that holds the battle HUD's sprites, for pictures whose sprite name comes from data.
inline constexpr std::string_view BATTLE_ATLAS = "/client_ext/sprites/battle/__dir__.atlas";

}  // namespace ui

namespace ui::battle {

// Team colours that recur across the groups.
namespace team_color {
// Red, green, blue and alpha from 0 to 1; the alpha of 0.9 lets a tenth of what lies behind show
// through. Kill notifications, scores panel, capture marker, grenade marker and minimap take their
// ally colour from here, so a change reaches them together.
inline constexpr Color ALLY_BLUE{0.16, 0.56, 0.92, 0.9};
// Used beside ALLY_BLUE in the same groups, and also as the effects panel's negative colour, where
// it marks no team: retuning the enemy red changes that one too.
inline constexpr Color ENEMY_RED{0.9, 0.09, 0.05, 0.9};
// Packed with red in the highest byte and alpha in the lowest: EA, C5, 47 and ff are 234, 197, 71
// and 255, or about 0.92, 0.77, 0.28 and 1.0 on the scale used above. It serves ME keys of the
// avatar marker, winner marker, minimap and killfeed cell.
inline constexpr Color OWN_GOLD = Color::rgba(0xEAC547ff);
// Opaque, with no red or blue: D5 is 213 of 255, a green of about 0.84. The squadmate keys of the
// same four groups use it, though the avatar marker's MARKER_SQUADMATE_COLOR has a paler green of
// its own.
inline constexpr Color SQUAD_GREEN = Color::rgba(0x00D500ff);
// The bright pair is opaque where the pair above has alpha 0.9. Within this table it serves the
// avatar marker's borders and icons alone, so it can be tuned without touching the panels or the
// minimap.
inline constexpr Color BRIGHT_ALLY_BLUE{0.16, 0.67, 0.99, 1.0};
// MARKER_ENEMY_COLOR of the avatar marker repeats these red, green and blue numbers as literals
// with alpha 0.7, so a change here does not carry over to it.
inline constexpr Color BRIGHT_ENEMY_RED{0.91, 0.12, 0.08, 1.0};
}  // namespace team_color

// Props of the anchor rule kept in the table and passed whole to `Anchor`, which switches on
// only the sides named here.
struct AnchorProps {
  // An empty side differs from a side of 0: empty leaves the side out of the anchor, 0 is a real
  // distance. The defaults let an initialiser name just the sides it needs, in the order declared
  // here, as in `{.right = 30, .top = 30}`. That form needs the struct to stay an aggregate, so a
  // constructor added here would break it.
  std::optional<double> left = std::nullopt;
  std::optional<double> right = std::nullopt;
  std::optional<double> top = std::nullopt;
  std::optional<double> bottom = std::nullopt;
  std::optional<double> hcenter = std::nullopt;
  std::optional<double> vcenter = std::nullopt;
  // One key instead of several sides: as used in this HUD's controls, a `fill` of 0 spreads a
  // control over its parent and a `center` of 0 puts it in the middle.
  std::optional<double> fill = std::nullopt;
  std::optional<double> center = std::nullopt;

  // Builds a new record on each call by testing the sides one after another. Both conversions
  // below go through it, so they carry the same keys. A side added to the struct must be added
  // there too, or it is silently left out.
  Record record() const;
  // Implicit on purpose of use: an anchor from the table can stand where a Record is expected,
  // without a call at the point of use.
  operator Record() const { return record(); }
  // The same record wrapped as a value, the form it needs to be held inside another record.
  operator Value() const { return Value(record()); }
};

// A list macro: `M` is applied to the type, key and default of each entry. UI_STYLE_FIELD turns
// the list into a struct's fields and UI_STYLE_ENTRY into its entries, so a key is added in one
// place and the order here is the order of both. Braces do not shield commas from the
// preprocessor, so a default such as the font spec reaches `M` in several pieces, and an `M` for
// these lists must accept a variable tail. The commas in `Color(...)` are shielded by the
// parentheses.
#define UI_BATTLE_KILL_NOTIFICATIONS(M)                                                    \
  M(FontSpec, FONT,                                                                        \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = 29, .bold = true, .color = COLOR.WHITE}) \
  M(Color, ALLY_COLOR, team_color::ALLY_BLUE)                                              \
  M(Color, ENEMY_COLOR, team_color::ENEMY_RED)

// The CAPTURE_POINT_ keys at the end have the same names and values as those of the capture
// marker's list, but they are separate entries: a change meant for both the panel and the marker
// has to be made twice.
#define UI_BATTLE_SCORES_PANEL(M)                                                                  \
  M(double, TOP_OFFSET, 40.0)                                                                      \
  M(double, TOP_OVERLAY_OFFSET, 70.0)                                                              \
  M(double, HEIGHT, 25)                                                                            \
  M(double, PROGRESS_WIDTH, 170)                                                                   \
  M(double, PROGRESS_HEIGHT, 18)                                                                   \
  M(FontSpec, PROGRESS_FONT,                                                                       \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = 20, .color = COLOR.WHITE})                       \
  M(double, SCORE_WIDTH, 62)                                                                       \
  M(double, SCORE_HEIGHT, 28)                                                                      \
  M(FontSpec, SCORE_FONT,                                                                          \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = 34, .bold = true, .color = COLOR.WHITE})         \
  M(Color, PROGRESS_ALLY_COLOR, team_color::ALLY_BLUE)                                             \
  M(Color, PROGRESS_ENEMY_COLOR, team_color::ENEMY_RED)                                            \
  M(Color, PROGRESS_BACKGROUND_COLOR, Color(0.85, 0.85, 0.85, 0.3))                                \
  M(double, TARGET_HEIGHT, 12)                                                                     \
  M(double, TIMER_WIDTH, 95)                                                                       \
  M(FontSpec, TIMER_FONT, FontSpec{.face_set = FACE_SET_BATTLE, .size = 19, .color = COLOR.WHITE}) \
  M(FontSpec, TARGET_FONT,                                                                         \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = 12, .color = COLOR.WHITE})                       \
  M(FontSpec, INVULNERABILITY_TIMER_FONT,                                                          \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = 14, .color = COLOR.WHITE})                       \
  M(FontSpec, GAME_MODE_FONT,                                                                      \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = 22, .color = COLOR.WHITE})                       \
  M(FontSpec, WAIT_TIMER_FONT,                                                                     \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = 22, .color = COLOR.YELLOW})                      \
  M(double, CAPTURE_POINT_SIZE, 26)                                                                \
  M(Color, CAPTURE_POINT_ALLY_COLOR, team_color::ALLY_BLUE)                                        \
  M(Color, CAPTURE_POINT_ENEMY_COLOR, team_color::ENEMY_RED)                                       \
  M(Color, CAPTURE_POINT_BACKGROUND_COLOR, Color(0.15, 0.15, 0.15, 0.8))                           \
  M(Color, CAPTURE_POINT_CONTOUR_BACKGROUND_COLOR, Color(1.0, 1.0, 1.0, 1.0))                      \
  M(FontSpec, CAPTURE_POINT_FONT,                                                                  \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = 14, .color = COLOR.WHITE})

// The offset of 10 is counted again, as a plain number, in the bottom offsets of the weapon and
// effects panels, so moving this panel means redoing those sums. In the packed colours the last
// byte is alpha: 0xffff00ff is red 255, green 255, blue 0 and opaque, a full yellow.
#define UI_BATTLE_PLAYER_PANEL(M)                                                          \
  M(double, BOTTOM_OFFSET, 10)                                                             \
  M(double, HEIGHT, 28)                                                                    \
  M(double, HP_WIDTH, 214)                                                                 \
  M(double, EQUIP_WIDTH, 92)                                                               \
  M(double, ICON_SIZE, 14)                                                                 \
  M(double, SPACING, 4)                                                                    \
  M(Color, PROGRESS_AP_COLOR, Color::rgba(0xffffffff))                                     \
  M(Color, PROGRESS_HP_COLOR, Color::rgba(0xffff00ff))                                     \
  M(Color, PROGRESS_BACKGROUND_COLOR, Color(0.15, 0.15, 0.15, 1.0))                        \
  M(FontSpec, PROGRESS_FONT,                                                               \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = 14, .bold = true, .color = COLOR.WHITE}) \
  M(Color, ICON_COLOR, COLOR.WHITE)

// The bottom offsets stack the rows below: the player panel (30), its offset (10) and a gap (4).
#define UI_BATTLE_WEAPON_PANEL(M)                                                                  \
  M(double, BOTTOM_OFFSET, 30 + 10 + 4)                                                            \
  M(double, WIDTH, 128)                                                                            \
  M(double, HEIGHT, 49)                                                                            \
  M(double, SPACING, 0)                                                                            \
  M(double, SELECTION_ICON_WIDTH, 30)                                                              \
  M(double, SELECTION_ICON_HEIGHT, 16)                                                             \
  M(Color, SELECTION_ICON_COLOR, COLOR.LIGHT_GRAY)                                                 \
  M(Color, SELECTED_COLOR, Color(0.2, 0.2, 0.2, 1.0))                                              \
  M(Color, NORMAL_COLOR, Color(0.8, 0.8, 0.8, 0.7))                                                \
  M(double, SELECTION_BORDER, 1.5)                                                                 \
  M(Color, SELECTION_BORDER_COLOR, Color::rgba(0xd4d5d6ff))                                        \
  M(FontSpec, AMMO_FONT,                                                                           \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = 18, .bold = true, .color = COLOR.WHITE})         \
  M(FontSpec, STOCK_FONT, FontSpec{.face_set = FACE_SET_BATTLE, .size = 12, .color = COLOR.WHITE}) \
  M(FontSpec, NAME_FONT, FontSpec{.face_set = FACE_SET_BATTLE, .size = 12, .color = COLOR.WHITE})

// The offset is 60 + 30 + 10 + 4 = 104, which is the weapon panel's 44 and 60 more. With the
// weapon panel 49 high, its top lies at 44 + 49 = 93, leaving a gap of 11 when both are measured
// from the same edge. These are copied numbers: they do not follow a change to the panels below.
#define UI_BATTLE_EFFECTS_PANEL(M)                              \
  M(double, BOTTOM_OFFSET, 60 + 30 + 10 + 4)                    \
  M(double, SPACING, 10)                                        \
  M(double, SIZE, 26)                                           \
  M(Color, EFFECT_BACKGROUND_COLOR, Color(0.7, 0.7, 0.7, 0.9))  \
  M(Color, EFFECT_POSITIVE_COLOR, Color(0.56, 0.92, 0.16, 0.9)) \
  M(Color, EFFECT_NEGATIVE_COLOR, team_color::ENEMY_RED)        \
  M(double, ICON_SIZE, 20)

// The four ULT_ values are the size and visibility of the ultimate-ability highlight in the
// "loading" and "ready" state entries.
#define UI_BATTLE_AVATAR_MARKER(M)                                                        \
  M(double, NICK_HEIGHT, 20)                                                              \
  M(FontSpec, NICK_FONT, FontSpec{.face_set = FACE_SET_BATTLE, .size = 14})               \
  M(FontSpec, CLAN_TAG_FONT,                                                              \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = 14, .color = COLOR.YELLOW})             \
  M(Color, NICK_SHADOW_COLOR, COLOR.DARK_GRAY)                                            \
  M(Color, CLAN_TAG_SHADOW_COLOR, COLOR.DARK_GRAY)                                        \
  M(double, PROGRESS_HEIGHT, 11)                                                          \
  M(double, EQUIP_WIDTH, 14)                                                              \
  M(double, HP_WIDTH, 70)                                                                 \
  M(double, HP_SEGMENT_SPACE, 2)                                                          \
  M(double, HP_SEGMENT_AMOUNT, 25)                                                        \
  M(bool, PARTIAL_HP_SEGMENT, true)                                                       \
  M(double, SPACING, 3)                                                                   \
  M(double, BORDER, 2)                                                                    \
  M(Color, PROGRESS_SQUADMATE_COLOR, team_color::SQUAD_GREEN)                             \
  M(Color, PROGRESS_ALLY_COLOR, Color(0.0, 196 / 255.0, 1.0, 1.0))                        \
  M(Color, PROGRESS_ENEMY_COLOR, Color(1.0, 0.25, 0.25, 1.0))                             \
  M(Color, PROGRESS_SQUADMATE_BACKGROUND_COLOR, Color(0.0, 42 / 255.0, 122 / 255.0, 1.0)) \
  M(Color, PROGRESS_ALLY_BACKGROUND_COLOR, Color(0.0, 42 / 255.0, 122 / 255.0, 1.0))      \
  M(Color, PROGRESS_ENEMY_BACKGROUND_COLOR, Color(0.5, 0.1, 0.1, 1.0))                    \
  M(Color, BORDER_ME_COLOR, team_color::OWN_GOLD)                                         \
  M(Color, BORDER_SQUADMATE_COLOR, team_color::SQUAD_GREEN)                               \
  M(Color, BORDER_ALLY_COLOR, team_color::BRIGHT_ALLY_BLUE)                               \
  M(Color, BORDER_ENEMY_COLOR, team_color::BRIGHT_ENEMY_RED)                              \
  M(Color, ICON_SQUADMATE_COLOR, team_color::SQUAD_GREEN)                                 \
  M(Color, ICON_ME_COLOR, team_color::OWN_GOLD)                                           \
  M(Color, ICON_ALLY_COLOR, team_color::BRIGHT_ALLY_BLUE)                                 \
  M(Color, ICON_ENEMY_COLOR, team_color::BRIGHT_ENEMY_RED)                                \
  M(double, ICON_WIDTH, 48)                                                               \
  M(double, ICON_HEIGHT, 24)                                                              \
  M(Color, MARKER_SQUADMATE_COLOR, Color(0.74, 1.0, 0.7, 0.7))                            \
  M(Color, MARKER_ME_COLOR, Color(0.16, 0.83, 0.99, 0.7))                                 \
  M(Color, MARKER_ALLY_COLOR, Color(0.16, 0.83, 0.99, 0.7))                               \
  M(Color, MARKER_ENEMY_COLOR, Color(0.91, 0.12, 0.08, 0.7))                              \
  M(double, DEBUFF_ICON_SIZE, 15)                                                         \
  M(Color, DEBUFF_ICON_COLOR, COLOR.WHITE)                                                \
  M(double, ULT_LOADING_SIZE, 0.0)                                                        \
  M(bool, ULT_LOADING_VISIBLE, false)                                                     \
  M(double, ULT_READY_SIZE, 1.0)                                                          \
  M(bool, ULT_READY_VISIBLE, true)

// Both colours have alpha 0.4, so 60% of what lies beneath still shows. They differ in red and
// blue, 0.7 against 0, which makes the current ring pale and the next one a pure green.
#define UI_BATTLE_SAFE_RING_OVERLAY(M)                    \
  M(Color, CURRENT_RING_COLOR, Color(0.7, 1.0, 0.7, 0.4)) \
  M(Color, NEXT_RING_COLOR, Color(0.0, 1.0, 0.0, 0.4))

// The first six keys match the scores panel's, yet belong to another struct, so
// `S.CAPTURE_MARKER.CAPTURE_POINT_SIZE` can be changed without touching
// `S.SCORES_PANEL.CAPTURE_POINT_SIZE`. The last two exist in this group alone.
#define UI_BATTLE_CAPTURE_MARKER(M)                                           \
  M(double, CAPTURE_POINT_SIZE, 26)                                           \
  M(Color, CAPTURE_POINT_ALLY_COLOR, team_color::ALLY_BLUE)                   \
  M(Color, CAPTURE_POINT_ENEMY_COLOR, team_color::ENEMY_RED)                  \
  M(Color, CAPTURE_POINT_BACKGROUND_COLOR, Color(0.15, 0.15, 0.15, 0.8))      \
  M(Color, CAPTURE_POINT_CONTOUR_BACKGROUND_COLOR, Color(1.0, 1.0, 1.0, 1.0)) \
  M(FontSpec, CAPTURE_POINT_FONT,                                             \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = 14, .color = COLOR.WHITE})  \
  M(double, CAPTURE_POINT_INDENT_TO_BORDER, 25)                               \
  M(double, CAPTURE_POINT_TEXT_VSIZE, 17)

// Two colours tell the teams apart; the third, a grey, is the same for both teams and so says
// nothing about whose grenade it is.
#define UI_BATTLE_GRENADE_MARKER(M)                           \
  M(double, GRENADE_MARKER_SIZE, 26)                          \
  M(Color, GRENADE_MARKER_ALLY_COLOR, team_color::ALLY_BLUE)  \
  M(Color, GRENADE_MARKER_ENEMY_COLOR, team_color::ENEMY_RED) \
  M(Color, GRENADE_MARKER_NOT_THROWN_COLOR, COLOR.GRAY)

// The only group on the regular face set.
#define UI_BATTLE_WINNER_MARKER(M)                                                          \
  M(FontSpec, MVP_FONT,                                                                     \
    FontSpec{.face_set = FACE_SET_REGULAR, .size = 28, .bold = true, .color = COLOR.WHITE}) \
  M(FontSpec, PLAYER_NAME_FONT,                                                             \
    FontSpec{.face_set = FACE_SET_REGULAR, .size = 25, .color = COLOR.WHITE})               \
  M(FontSpec, CLAN_TAG_FONT,                                                                \
    FontSpec{.face_set = FACE_SET_REGULAR, .size = 20, .color = COLOR.WHITE})               \
  M(FontSpec, FRIEND_REQUEST_FONT, FontSpec{.face_set = FACE_SET_REGULAR, .size = 24})      \
  M(Color, FRIEND_REQUEST_BG_COLOR, Color::rgba(0xb69b00ff))                                \
  M(Color, POINTER_ME_COLOR, team_color::OWN_GOLD)                                          \
  M(Color, POINTER_SQUADMATE_COLOR, team_color::SQUAD_GREEN)

// Lengths are doubles, so fractions such as 13.5 by 2.5 for a dash are kept. Of two pictures
// centred on one point, the reload size of 35 would stand out (35 - 25) / 2 = 5 beyond the
// cooldown size of 25 on each side. Both backgrounds are black at alpha 0.3.
#define UI_BATTLE_AIM(M)                                                      \
  M(double, DASH_THICKNESS, 2.5)                                              \
  M(double, DASH_LENGTH, 13.5)                                                \
  M(double, MISS_DASH_LENGTH, 10)                                             \
  M(Color, BLOCK_COLOR, COLOR.RED)                                            \
  M(double, RELOAD_SIZE, 35)                                                  \
  M(Color, RELOAD_COLOR, COLOR.WHITE)                                         \
  M(Color, RELOAD_BACKGROUND_COLOR, Color(0.0, 0.0, 0.0, 0.3))                \
  M(double, SHOOT_COOLDOWN_SIZE, 25)                                          \
  M(Color, AUTOSHOOTING_COOLDOWN_COLOR, COLOR.WHITE)                          \
  M(Color, AUTOSHOOTING_COOLDOWN_BACKGROUND_COLOR, Color(0.0, 0.0, 0.0, 0.3)) \
  M(double, OUTGOING_HIT_RADIUS, 10)                                          \
  M(double, OUTGOING_HIT_DASH_THICKNESS, 2)                                   \
  M(double, OUTGOING_HIT_DASH_LENGTH, 7)                                      \
  M(Color, OUTGOING_HIT_COLOR, COLOR.WHITE)                                   \
  M(Color, OUTGOING_HIT_FATAL_COLOR, COLOR.RED)

// This group has a key COLOR of its own, which hides the colour table inside the struct.
#define UI_BATTLE_MINIMAP(M)                                       \
  M(AnchorProps, ANCHOR, AnchorProps{.left = 30, .top = 30})       \
  M(double, SIZE, 200)                                             \
  M(Color, COLOR, Color(1.0, 1.0, 1.0, 0.7))                       \
  M(double, BORDER, 4)                                             \
  M(Color, BORDER_COLOR, Color::rgba(0xdfedf9ff))                  \
  M(double, AVATAR_MARKER_SIZE, 24)                                \
  M(Color, AVATAR_MARKER_ME_COLOR, team_color::OWN_GOLD)           \
  M(Color, AVATAR_MARKER_ME_COPY_COLOR, Color::rgba(0x45d9edff))   \
  M(Color, AVATAR_MARKER_SQUADMATE_COLOR, team_color::SQUAD_GREEN) \
  M(Color, AVATAR_MARKER_ALLY_COLOR, team_color::ALLY_BLUE)        \
  M(Color, AVATAR_MARKER_ENEMY_COLOR, team_color::ENEMY_RED)       \
  M(double, CAPTURE_MARKER_SIZE, 16)                               \
  M(Color, CAPTURE_MARKER_ALLY_COLOR, team_color::ALLY_BLUE)       \
  M(Color, CAPTURE_MARKER_ENEMY_COLOR, team_color::ENEMY_RED)      \
  M(Color, CAPTURE_MARKER_FREE_COLOR, Color(0.5, 0.5, 0.5, 0.8))

// BG_COLOR has alpha 0.0, so it is fully transparent: its dark grey appears only if the alpha is
// raised. The teammate and enemy colours are literals and do not follow the shared team colours,
// while the other two name colours do.
#define UI_BATTLE_KILLFEED_CELL(M)                       \
  M(double, WIDTH, 250)                                  \
  M(double, HEIGHT, 20)                                  \
  M(Color, ME_COLOR, team_color::OWN_GOLD)               \
  M(Color, SQUADMATE_COLOR, team_color::SQUAD_GREEN)     \
  M(Color, TEAMMATE_COLOR, Color(0.37, 0.69, 0.88, 1.0)) \
  M(Color, ENEMY_COLOR, Color(0.91, 0.28, 0.25, 1.0))    \
  M(Color, BG_COLOR, Color(0.15, 0.15, 0.15, 0.0))       \
  M(FontSpec, FONT, FontSpec{.face_set = FACE_SET_BATTLE, .size = 12, .bold = true})

// Neither font names a colour, so the text that uses it must supply one. The head font is about
// half as large again as the other, 25 / 17 = 1.47.
#define UI_BATTLE_DAMAGE_NOTIFICATIONS(M)                                            \
  M(FontSpec, FONT, FontSpec{.face_set = FACE_SET_BATTLE, .size = 17, .bold = true}) \
  M(FontSpec, HEAD_FONT, FontSpec{.face_set = FACE_SET_BATTLE, .size = 25, .bold = true})

// Even a single key goes through a list, so that its struct, entries and conversion are generated
// like those of the other groups.
#define UI_BATTLE_KILLS_SCORE(M) M(double, BOTTOM_OFFSET, 135)

// A group of the table: its keys as fields, its entries in table order, and its record form.
#define UI_BATTLE_GROUP(Type, LIST) \
  struct Type {                     \
    LIST(UI_STYLE_FIELD)            \
    StyleEntries entries() const;   \
    operator Value() const;         \
  }

// Each of these lines expands to a struct whose fields carry the defaults of its list, so
// `KillNotifications{}` is already the complete set. The macro stops at the closing brace; the
// semicolon here ends the declaration.
UI_BATTLE_GROUP(KillNotifications, UI_BATTLE_KILL_NOTIFICATIONS);
// TOP_OVERLAY_OFFSET is 70 - 40 = 30 beyond TOP_OFFSET. Measured from the same edge, that clears
// the HEIGHT of 25 with 5 to spare, a margin to check when the height changes.
UI_BATTLE_GROUP(ScoresPanel, UI_BATTLE_SCORES_PANEL);
// Side by side with one SPACING between them, the two bar widths need 214 + 4 + 92 = 310.
UI_BATTLE_GROUP(PlayerPanel, UI_BATTLE_PLAYER_PANEL);
// The selected colour is the darker one: an opaque 0.2 grey against a 0.8 grey at alpha 0.7. With
// a SPACING of 0, neighbouring items touch.
UI_BATTLE_GROUP(WeaponPanel, UI_BATTLE_WEAPON_PANEL);
// An icon of 20 centred in a SIZE of 26 leaves a rim of 3 on each side; raising one without the
// other changes that rim.
UI_BATTLE_GROUP(EffectsPanel, UI_BATTLE_EFFECTS_PANEL);
// The literals divide by 255.0 and not by 255, since integer division would turn 196 / 255 into 0
// where about 0.77 is meant. MARKER_ME_COLOR equals MARKER_ALLY_COLOR, so the player's own marker
// colour is no different from an ally's, while the ME border and icon are gold. The squadmate and
// ally progress backgrounds are equal as well.
UI_BATTLE_GROUP(AvatarMarker, UI_BATTLE_AVATAR_MARKER);
UI_BATTLE_GROUP(SafeRingOverlay, UI_BATTLE_SAFE_RING_OVERLAY);
UI_BATTLE_GROUP(CaptureMarker, UI_BATTLE_CAPTURE_MARKER);
UI_BATTLE_GROUP(GrenadeMarker, UI_BATTLE_GRENADE_MARKER);
// FRIEND_REQUEST_FONT is the one font of this group without a colour, so its text takes the colour
// from where it is used. The three others are white.
UI_BATTLE_GROUP(WinnerMarker, UI_BATTLE_WINNER_MARKER);
UI_BATTLE_GROUP(Aim, UI_BATTLE_AIM);
// A default member initialiser sees all members of its struct, even later ones, so `COLOR` in this
// group's defaults means the field and not the colour table. A default written as `COLOR.WHITE`
// would therefore not find the table; the ones here use literals and the names of `team_color`.
UI_BATTLE_GROUP(Minimap, UI_BATTLE_MINIMAP);
// Declared ahead of the killfeed, which holds a cell by value and needs the complete type. It has
// no key of its own in the top table: its width of 250 is read as `S.KILLFEED.CELL.WIDTH`.
UI_BATTLE_GROUP(KillfeedCell, UI_BATTLE_KILLFEED_CELL);
UI_BATTLE_GROUP(DamageNotifications, UI_BATTLE_DAMAGE_NOTIFICATIONS);
// The effects panel's offset of 104 and its size of 26 reach 130, so an offset of 135 from the
// same edge leaves 5 above it. The number is written out and does not follow the effects panel.
UI_BATTLE_GROUP(KillsScore, UI_BATTLE_KILLS_SCORE);

// The anchor mirrors the minimap's: 30 in from the right and the top, where the minimap stands 30
// in from the left and the top. The cell is a group inside a group and converts to a value itself,
// so it can be nested in this group's record.
#define UI_BATTLE_KILLFEED(M)                                 \
  M(AnchorProps, ANCHOR, AnchorProps{.right = 30, .top = 30}) \
  M(KillfeedCell, CELL, KillfeedCell{})

UI_BATTLE_GROUP(Killfeed, UI_BATTLE_KILLFEED);

// The top-level list, in the same form as the group lists, with whole groups as types and
// default-built groups as values. A group left out here still compiles but cannot be reached
// through `S`. The order sets both the fields and the entries.
#define UI_BATTLE_STYLES(M)                                           \
  M(KillNotifications, KILL_NOTIFICATIONS, KillNotifications{})       \
  M(ScoresPanel, SCORES_PANEL, ScoresPanel{})                         \
  M(PlayerPanel, PLAYER_PANEL, PlayerPanel{})                         \
  M(WeaponPanel, WEAPON_PANEL, WeaponPanel{})                         \
  M(EffectsPanel, EFFECTS_PANEL, EffectsPanel{})                      \
  M(AvatarMarker, AVATAR_MARKER, AvatarMarker{})                      \
  M(SafeRingOverlay, SAFE_RING_OVERLAY, SafeRingOverlay{})            \
  M(CaptureMarker, CAPTURE_MARKER, CaptureMarker{})                   \
  M(GrenadeMarker, GRENADE_MARKER, GrenadeMarker{})                   \
  M(WinnerMarker, WINNER_MARKER, WinnerMarker{})                      \
  M(Aim, AIM, Aim{})                                                  \
  M(Minimap, MINIMAP, Minimap{})                                      \
  M(Killfeed, KILLFEED, Killfeed{})                                   \
  M(DamageNotifications, DAMAGE_NOTIFICATIONS, DamageNotifications{}) \
  M(KillsScore, KILLS_SCORE, KillsScore{})

struct BattleStyles {
  // One field per group, each with its default, so the table needs no constructor and
  // `BattleStyles{}` is complete.
  UI_BATTLE_STYLES(UI_STYLE_FIELD)
  StyleEntries entries() const;
};

// Being constexpr, it requires each default in the lists to be a constant expression; a value
// computed at run time would stop this header from compiling. Being inline, it is one object
// shared by the sources that include it. `S.WEAPON_PANEL.BOTTOM_OFFSET` can thus be read as 44 at
// compile time.
inline constexpr BattleStyles S{};

}  // namespace ui::battle
