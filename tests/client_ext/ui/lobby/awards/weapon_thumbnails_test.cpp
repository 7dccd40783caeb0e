/*
 * Opens a single 60-point award thumbnail as a screen and checks what comes out of it: the angle
 * it is turned by, its rectangles, whether its picture is trimmed and which sprites are drawn. The
 * screen is a small prototype whose factory reads the thumbnail's key from the view model, so the
 * same screen serves both the weapon and the skin thumbnail. Shown writes the key and the record,
 * then opens the screen and runs one frame, and the tests query the result. Each Shown owns its
 * own session, so no case sees the state of another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/lobby/awards/trimmed.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

namespace th = lobby::awards::thumbnail;
using awards_test::trimmed;

constexpr std::string_view kOne = "tests.lobby.one_award_thumbnail";

// One 60-point thumbnail of the prototype `awards.key` showing the record `awards.item`.
Node one() {
  // The factory takes its prototype from awards.key, and the exposed item context is how the
  // created thumbnail gets at the record.
  return control()({
      {"name", "host"},
      Size({{"fixed", 60}}),
      DBJavaScriptContext({{"name", "awards"}, {"model_name", "awards"}}),
      DBContext({{"item", bind("awards.item")}, {"expose_to_children", true}}),
      DBChildFactory({{"prototype_expression", expr("prototype(awards.key)")}}),
  });
}

// Registered during static initialisation, before the tests run, so that Shown can open the screen
// by its key.
const PrototypeRegistration one_registration{kOne, &one};

struct Shown {
  Shown(std::string_view key, Record item) {
    // Key and record go in before the screen opens, so the factory has a prototype to create from
    // the start.
    s.set("view_models.awards.key", Value(std::string(key)));
    s.set("view_models.awards.item", Value(std::move(item)));
    s.open(kOne);
    s.frame(0);
    // A line returned here is reported as a failure but does not stop the test, so the checks
    // after it still run.
    for (const std::string& line : shared_test::sent(s, true)) ADD_FAILURE() << line;
  }
  // The angle the control is turned by on screen.
  double turn(std::string_view query) {
    const layout::Affine t = s.scene().transform(s.get(query));
    // For a turn by a, xx is cos a and yx is sin a, so atan2 gives a back in radians; a uniform
    // positive scale would cancel out.
    return std::atan2(t.yx, t.xx);
  }
  bool trimmed(std::string_view query) { return awards_test::trimmed(s, s.get(query)); }
  // The sprite path of every picture drawn, in paint order ("" for an empty one).
  std::vector<std::string> sprites() {
    std::vector<std::string> out;
    for (const draw::DrawItem& item : shared_test::drawn(s).items)
      if (item.sprite && !item.sprite->white_fill()) out.push_back(item.sprite->path);
    return out;
  }
  // The optional is dereferenced unchecked, so the query must name a control that has been laid
  // out.
  layout::Rect rect(std::string_view query) { return *s.scene().rect(s.get(query)); }
  Session s;
};

TEST(WeaponThumbnail, TurnsWhileTheRecordSaysSoAndAlwaysTrimsItsPicture) {
  struct Case {
    Value can_rotate;
    double turn;
  };
  // A missing flag counts as false, and the number 1 turns the picture just as true does.
  for (const Case& c :
       {Case{Value(true), 0.6}, Case{Value(false), 0}, Case{Value(), 0}, Case{Value(1), 0.6}}) {
    Record item{{"type", "Weapon"}, {"thumbnailPath", "/w.sprite"}};
    // An absent value is left out of the record altogether, so that case tests a missing key.
    if (present(c.can_rotate)) item.set("canRotateThumbnail", c.can_rotate);
    Shown shown(th::WEAPON_KEY, item);
    EXPECT_NEAR(shown.turn("weapon_thumbnail"), c.turn, 1e-9) << to_json(c.can_rotate);
    // The same angle as the holder's, not twice it: the picture inherits the turn and adds none of
    // its own.
    EXPECT_NEAR(shown.turn("weapon_thumbnail/thumbnail"), c.turn, 1e-9);
    EXPECT_TRUE(shown.trimmed("weapon_thumbnail/thumbnail"));
    EXPECT_EQ(shown.sprites(), std::vector<std::string>{"/w.sprite"});
  }
}

TEST(WeaponThumbnail, FillsItsHostAboutItsCentreWithThePictureThreePointsIn) {
  Shown shown(th::WEAPON_KEY, Record{{"thumbnailPath", "/w.sprite"}, {"canRotateThumbnail", true}});
  const layout::Rect holder = shown.rect("weapon_thumbnail"),
                     picture = shown.rect("weapon_thumbnail/thumbnail");
  // The record asks for a turn, yet the rectangles stay upright: the turn is in the transform, not
  // in the layout.
  EXPECT_EQ((std::vector<double>{holder.x, holder.y, holder.w, holder.h}),
            (std::vector<double>{0, 0, 60, 60}));
  // Three points off each side: 60 - 2 * 3 = 54.
  EXPECT_EQ((std::vector<double>{picture.x, picture.y, picture.w, picture.h}),
            (std::vector<double>{3, 3, 54, 54}));
  // Turned about its centre: the centre stays where it was.
  const layout::Affine t = shown.s.scene().transform(shown.s.get("weapon_thumbnail"));
  // Half of 60 each way. A turn of 0.6 about the corner would instead carry this point to about
  // (7.8, 41.7).
  const Vec2 centre = t.apply({30, 30});
  EXPECT_NEAR(centre.x, 30, 1e-9);
  EXPECT_NEAR(centre.y, 30, 1e-9);
}

TEST(WeaponThumbnail, ARecordWithoutAPictureKeepsItsPlaceAndDrawsNothing) {
  for (std::string_view key : {th::WEAPON_KEY, th::SKIN_WEAPON_KEY}) {
    Shown shown(key, Record{{"type", "Weapon"}});
    EXPECT_TRUE(shared_test::shown(shown.s, "thumbnail")) << key;
    // An empty picture item would show up here as "", so an empty list means that no such item is
    // drawn at all.
    EXPECT_EQ(shown.sprites(), std::vector<std::string>{}) << key;
  }
}

TEST(SkinWeaponThumbnail, TurnsByTheHoldersFlagAndDrawsTheSkinTrimmedAndClipped) {
  struct Case {
    Record item;
    double turn;
    std::string drawing;  // the skin thumbnail's drawing prototype
    std::vector<std::string> sprites;
  };
  // Without a mask path the skin is drawn by the circle prototype; the records below add the mask
  // and get the plain multilayer one.
  const Record unmasked{{"type", "Customization"},
                        {"group", "skins"},
                        {"holderType", "Weapon"},
                        {"thumbnailPath", "/camo.sprite"},
                        {"holderThumbnailPath", "/rifle.sprite"},
                        {"skinTexturePath", "/camo_tex.sprite"}};
  Record skin = unmasked;
  skin.set("holderThumbnailMaskPath", "/rifle_mask.sprite");
  Record turned = skin;
  turned.set("holderCanRotateThumbnail", true);
  Record own_flag = skin;  // the weapon's own flag does not turn its skin
  own_flag.set("canRotateThumbnail", true);
  const std::vector<Case> cases{
      {skin,
       0,
       "skin_thumbnail_multilayer",
       {"/rifle.sprite", "/camo_tex.sprite", "/rifle_mask.sprite", "/camo.sprite"}},
      {turned,
       0.6,
       "skin_thumbnail_multilayer",
       {"/rifle.sprite", "/camo_tex.sprite", "/rifle_mask.sprite", "/camo.sprite"}},
      {unmasked, 0, "skin_thumbnail_multilayer_circle", {}},
      {own_flag, 0, "skin_thumbnail_multilayer", {}},
  };
  for (const Case& c : cases) {
    Shown shown(th::SKIN_WEAPON_KEY, c.item);
    const std::string what = to_json(Value(c.item));
    EXPECT_NEAR(shown.turn("skin_weapon_thumbnail"), c.turn, 1e-9) << what;
    const Control& thumbnail = shown.s.get("skin_weapon_thumbnail/skin_thumbnail");
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(thumbnail.children().size(), 1u) << what;
    EXPECT_EQ(thumbnail.children().front()->name(), c.drawing) << what;
    EXPECT_NE(thumbnail.find_component("Clip"), nullptr);
    EXPECT_TRUE(shown.trimmed(c.drawing + "/thumbnail")) << what;
    // An empty list in the table means the sprites are not compared for that case, not that none
    // are drawn.
    if (!c.sprites.empty()) {
      EXPECT_EQ(shown.sprites(), c.sprites) << what;
    }
    const layout::Rect r = shown.rect("skin_weapon_thumbnail/skin_thumbnail");
    EXPECT_EQ((std::vector<double>{r.x, r.y, r.w, r.h}), (std::vector<double>{3, 3, 54, 54}));
  }
}

}  // namespace
}  // namespace ui
