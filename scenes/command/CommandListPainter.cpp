// The list screens: policy lists, transfer and sortie destinations and check
// lists, and the retreat list, with their check marks and row texts.
#include "scenes/command/CommandListPainter.h"

#include "media/ColourKey.h"
#include "media/MediaManifest.h"
#include "media/SpriteCanvas.h"
#include "scenes/command/CommandLayout.h"
#include "scenes/command/StrategyScene.h"
#include "world/Character.h"
#include "world/City.h"
#include "world/Country.h"

namespace {

// The titles are spaced with blanks inside one string, while the rows use their own x positions
// and number widths. Moving a column therefore means changing both the header and the code that
// prints its rows.
const char* const kHeaderWithOrder = "NAME       HP   SP  AT  DT  HI  DO   ACTION";
const char* const kHeaderRetreat = "NAME       HP   SP  AT  DT  HI  DO";
const char* const kHeaderCities = "CITYNAME      AGR    COM    IND    POP    NUM";
constexpr media_manifest::Sheet kCheckMarks = media_manifest::SheetOf("思考チェック板");

// Order labels of the policy lists; null for none.
const char* LabelA(int32_t code) {
    // Indexed by action code; the range 0 to 17 that a slot may hold fills the table exactly. Code
    // 1 has no label, and a code outside the table gives null as well, so callers test the result
    // before drawing.
    static const char* const kLabels[18] = {
        "　外出　", nullptr,    "自由行動", "領地拡大", "農業政策", "商業政策",
        "工業政策", "　巡回　", "  増築  ", "　研究　", "　製作　", "同盟要請",
        "援軍要請", "破棄勧告", "　訓練　", "　異動　", "　出撃　", "　療養　"};
    return code >= 0 && code < 18 ? kLabels[code] : nullptr;
}

// Order labels of the transfer and sortie lists; 15 and 16 name the destination.
const char* LabelB(int32_t code) {
    // Entries 15 and 16 are null because LabelBOf answers those two codes with a city name before
    // it comes to this table.
    static const char* const kLabels[18] = {
        "  外出  ", nullptr,    "自由行動", "領地拡大", "農業政策", "商業政策",
        "工業政策", "  巡回  ", "  増築  ", "  研究  ", "  製作  ", "同盟要請",
        "援軍要請", "破棄勧告", "  訓練  ", nullptr,    nullptr,    "  療養  "};
    return code >= 0 && code < 18 ? kLabels[code] : nullptr;
}

int32_t Code(const Character& c) { return static_cast<int32_t>(c.GetActionCode()); }

// Table B's label of c with its format: a transfer or sortie order names the city
// at its destination, right-aligned in 10 bytes. Null for no label.
const char* LabelBOf(const Character& c, CityList& cities, const char*& format) {
    // The format is set on both paths, but it matters only when a label comes back. For codes 15
    // and 16 the character's destination point is looked up among the cities; when no city stands
    // there, the row gets no label. A name of 6 bytes is drawn after 4 blanks, so it ends where a
    // 10-byte name would.
    const int32_t code = Code(c);
    if (code == 15 || code == 16) {
        const auto [dx, dy] = c.GetDestination();
        const City* dest = cities.FindAtPlace(dx, dy);
        format = "%10s";
        return dest ? dest->GetName() : nullptr;
    }
    format = "%s";
    return LabelB(code);
}

// Cell of the check-mark sheet at window row i: the mark holds the row's check box.
void Mark(SpriteCanvas& canvas, const Bitmap* sheet, int32_t i, int32_t cell) {
    // The picture is placed from the rectangle the mouse input tests, so mark and click area move
    // together. For row 2 the box spans 164 to 176 across and 72 to 84 down, which puts the corner
    // at x 160 and y kViewHeight - 88, counted from the bottom.
    const command_layout::PicturePos at = command_layout::PictureAt(command_layout::CheckBox(i));
    canvas.DrawCell(sheet, at.x, at.y, cell, 0, kCheckMarks.cols, kCheckMarks.rows, kColourKey);
}
// The text line of window row i.
int32_t TextY(int32_t i) { return command_layout::kListTextTop + command_layout::kListRowStep * i; }

constexpr auto PutText = StrategyScene::PutText;

}  // namespace

CommandListPainter::CommandListPainter(const StrategyScene& scene)
    : scene(scene), screen(scene.GetScreen()) {}

// Shared by the lists that show fighting values, so their columns agree. The widths are minimums:
// a value with more digits than its width is not cut, but pushes the rest of its row to the right.
void CommandListPainter::PaintRowValues(plat::DcHandle hdc, int32_t y, const Character& c) {
    PutText(hdc, 195, y, "%s", c.stats.GetName());
    PutText(hdc, 300, y, "%4d %3d %3d %3d %3d %3d", c.stats.GetMaxHp(), c.stats.GetMaxSp(),
            c.stats.GetAttack(), c.stats.GetDefence(), c.stats.GetDexterity(),
            c.stats.GetEvasion());
}

// ---- policy lists ----

void CommandListPainter::PaintPolicyMarks(SpriteCanvas& canvas, CharacterList& characters,
                                          CountryList& countries, CityList& cities) {
    // ShownPlace fills in the country and the map point whose characters are listed. When it
    // reports none, p and at are not to be used and nothing is drawn.
    int32_t p = 0;
    MapPoint at{};
    if (!screen.ShownPlace(countries, cities, p, at)) return;
    const Bitmap* sheet = scene.GetImages().Get(kCheckMarks.name);
    const int32_t n = CommandScreen::ShownRows(0, characters.CountAtPlaceOfCountry(at.x, at.y, p));
    for (int32_t i = 0; i < n; ++i) {
        // Window row i shows list entry policyListOffset + i, so with an offset of 5, row 3 shows
        // entry 8. The row count above is worked out without the offset, so a row may find no
        // character; it is then left empty.
        const Character* c =
            characters.NthAtPlaceOfCountry(at.x, at.y, p, screen.policyListOffset + i);
        if (!c) continue;
        const int32_t code = Code(*c);
        // Code 2, the free order in the label tables, gets cell 0 and codes 3 to 10 get cell 5.
        // The remaining codes share cell 6: code 7 gives 5, while 0, 1 and 15 give 6.
        const int32_t cell = code == 2 ? 0 : (code >= 3 && code <= 10) ? 5 : 6;
        Mark(canvas, sheet, i, cell);
    }
}

// Walks the list with the same place, count and offset as PaintPolicyMarks, so that each text line
// stands beside the mark of the same character. A change to the row selection has to be made in
// both methods.
void CommandListPainter::PaintPolicyTexts(plat::DcHandle hdc, CharacterList& characters,
                                          CountryList& countries, CityList& cities) {
    int32_t p = 0;
    MapPoint at{};
    if (!screen.ShownPlace(countries, cities, p, at)) return;
    const int32_t n = CommandScreen::ShownRows(0, characters.CountAtPlaceOfCountry(at.x, at.y, p));
    // Leaving here keeps the header from standing above an empty list.
    if (n <= 0) return;
    PutText(hdc, 215, 10, "%s", kHeaderWithOrder);
    for (int32_t i = 0; i < n; ++i) {
        const Character* c =
            characters.NthAtPlaceOfCountry(at.x, at.y, p, screen.policyListOffset + i);
        if (!c) continue;
        PaintRowValues(hdc, TextY(i), *c);
        // The check takes precedence over the order the character holds: a checked character is
        // labelled as a transfer, with the same text as code 15, whatever its code is.
        const char* label = c->IsChecked() ? "　異動　" : LabelA(Code(*c));
        if (label) PutText(hdc, 540, TextY(i), "%s", label);
    }
}

// ---- transfer and sortie ----

void CommandListPainter::PaintDestinationMarks(SpriteCanvas& canvas, CountryList& countries,
                                               CityList& cities) {
    // Controller 0 marks the player's country. Both it and the shown city are needed, since the
    // list is built around that city's position and from the player's side.
    Country* player = countries.FindByController(0);
    City* shown = screen.ShownOwnCity(countries, cities);
    if (!player || !shown) return;
    const Bitmap* sheet = scene.GetImages().Get(kCheckMarks.name);
    const bool transfer = screen.menuState == MenuState::Transfer;
    const auto [sx, sy] = shown->GetMapPosition();
    // CountNear and NthNear must get the same position, country, transfer flag and range, because
    // i and screen.choiceIndex are positions in the list these arguments select.
    const int32_t m =
        cities.CountNear(sx, sy, player->GetId(), transfer, StrategyScene::kNeighbourRange);
    for (int32_t i = 0; i < m; ++i) {
        City* city =
            cities.NthNear(sx, sy, player->GetId(), transfer, i, StrategyScene::kNeighbourRange);
        if (!city) continue;
        int32_t cell = 0;
        // The chosen row is tested first, so a chosen city shows cell 5 even if its owner has
        // relation 1 with the player. The relation is looked at only for a sortie; in a transfer
        // the other rows keep cell 0.
        if (i == screen.choiceIndex) cell = 5;
        else if (!transfer && player->GetRelation(city->GetOwner()) == 1) cell = 4;
        Mark(canvas, sheet, i, cell);
    }
}

void CommandListPainter::PaintDestinationTexts(plat::DcHandle hdc, CharacterList& characters,
                                               CountryList& countries, CityList& cities) {
    Country* player = countries.FindByController(0);
    City* shown = screen.ShownOwnCity(countries, cities);
    if (!player || !shown) return;
    const bool transfer = screen.menuState == MenuState::Transfer;
    const auto [sx, sy] = shown->GetMapPosition();
    const int32_t m =
        cities.CountNear(sx, sy, player->GetId(), transfer, StrategyScene::kNeighbourRange);
    if (m <= 0) return;
    PutText(hdc, 205, 10, "%s", kHeaderCities);
    for (int32_t i = 0; i < m; ++i) {
        City* city =
            cities.NthNear(sx, sy, player->GetId(), transfer, i, StrategyScene::kNeighbourRange);
        if (!city) continue;
        const int32_t y = TextY(i);
        const auto [cx, cy] = city->GetMapPosition();
        // For a transfer this counts the player's own characters in the city, for a sortie those
        // of the city's owner, which are the ones the player would meet there.
        const int32_t staying =
            characters.CountAtPlaceOfCountry(cx, cy, transfer ? player->GetId() : city->GetOwner());
        PutText(hdc, 195, y, "%s", city->GetName());
        PutText(hdc, 335, y, "%d", city->GetAgriculture());
        PutText(hdc, 400, y, "%d", city->GetCommerce());
        PutText(hdc, 460, y, "%d", city->GetIndustry());
        PutText(hdc, 525, y, "%d", city->GetSentiment());
        PutText(hdc, 590, y, "%2d", staying);
    }
}

// Used for the character lists of both transfer and sortie; the menu state decides which order
// counts as the screen's own.
void CommandListPainter::PaintCheckMarks(SpriteCanvas& canvas, CharacterList& characters,
                                         CountryList& countries, CityList& cities) {
    int32_t p = 0;
    MapPoint at{};
    if (!screen.ShownPlace(countries, cities, p, at)) return;
    const Bitmap* sheet = scene.GetImages().Get(kCheckMarks.name);
    const int32_t own = screen.menuState == MenuState::Transfer ? 15 : 16;
    const int32_t n = CommandScreen::ShownRows(0, characters.CountAtPlaceOfCountry(at.x, at.y, p));
    for (int32_t i = 0; i < n; ++i) {
        const Character* c =
            characters.NthAtPlaceOfCountry(at.x, at.y, p, screen.checkListOffset + i);
        if (!c) continue;
        const int32_t code = Code(*c);
        // A character already under this screen's order gets cell 3, any other order except 2 gets
        // 6. Code 16 thus shows 3 on the sortie screen but 6 on the transfer screen.
        const int32_t cell = code == 2 ? 0 : code == own ? 3 : 6;
        Mark(canvas, sheet, i, cell);
        // Drawn after the base cell and at the same place, so the check lies on top. In the
        // opposite order the base cell would be painted over it.
        if (c->IsChecked()) Mark(canvas, sheet, i, 5);
    }
}

void CommandListPainter::PaintCheckTexts(plat::DcHandle hdc, CharacterList& characters,
                                         CountryList& countries, CityList& cities) {
    int32_t p = 0;
    MapPoint at{};
    if (!screen.ShownPlace(countries, cities, p, at)) return;
    const int32_t n = CommandScreen::ShownRows(0, characters.CountAtPlaceOfCountry(at.x, at.y, p));
    if (n <= 0) return;
    // This is the destination picked on the screen, found with the same kind of lookup as the
    // destination list. It may be null, and a checked row then prints an empty name.
    const City* chosen = cities.NthNear(at.x, at.y, p, screen.menuState == MenuState::Transfer,
                                        screen.choiceIndex, StrategyScene::kNeighbourRange);
    PutText(hdc, 215, 10, "%s", kHeaderWithOrder);
    for (int32_t i = 0; i < n; ++i) {
        const Character* c =
            characters.NthAtPlaceOfCountry(at.x, at.y, p, screen.checkListOffset + i);
        if (!c) continue;
        const int32_t y = TextY(i);
        PaintRowValues(hdc, y, *c);
        if (c->IsChecked()) {
            // A checked row previews the picked city, aligned left, whereas a city from an order
            // already given is aligned right by LabelBOf. Both are drawn at x 540, so the held
            // order has to be skipped for this row.
            PutText(hdc, 540, y, "%-10s", chosen ? chosen->GetName() : "");
            continue;
        }
        const char* format = nullptr;
        // LabelBOf runs in the condition and sets the format before PutText reads it; with a null
        // label neither is used.
        if (const char* label = LabelBOf(*c, cities, format)) PutText(hdc, 540, y, format, label);
    }
}

// ---- retreat ----

void CommandListPainter::PaintRetreatMarks(SpriteCanvas& canvas, CharacterList& characters,
                                           CountryList& countries, CityList& cities) {
    int32_t p = 0;
    MapPoint at{};
    if (!screen.ShownPlace(countries, cities, p, at)) return;
    const Bitmap* sheet = scene.GetImages().Get(kCheckMarks.name);
    const auto [sx, sy] = at;
    // Retreat has its own selection of characters, so the count and the lookup below must use this
    // same pair of methods. Scrolling shares checkListOffset with the transfer and sortie check
    // lists.
    const int32_t n =
        CommandScreen::ShownRows(0, characters.CountAwayFromHomeNotEngaged(sx, sy, p));
    for (int32_t i = 0; i < n; ++i) {
        const Character* c =
            characters.NthAwayFromHomeNotEngaged(sx, sy, p, screen.checkListOffset + i);
        if (!c) continue;
        // A character whose destination is already its home gets cell 3, even when checked.
        // Otherwise a check gives 5 and no check gives 0. The test compares map points, not action
        // codes.
        const int32_t cell = c->GetDestination() == c->GetHome() ? 3 : c->IsChecked() ? 5 : 0;
        Mark(canvas, sheet, i, cell);
    }
}

// Prints the values alone, without an order label, which is why its header has no ACTION column.
void CommandListPainter::PaintRetreatTexts(plat::DcHandle hdc, CharacterList& characters,
                                           CountryList& countries, CityList& cities) {
    int32_t p = 0;
    MapPoint at{};
    if (!screen.ShownPlace(countries, cities, p, at)) return;
    const auto [sx, sy] = at;
    const int32_t n =
        CommandScreen::ShownRows(0, characters.CountAwayFromHomeNotEngaged(sx, sy, p));
    if (n <= 0) return;
    PutText(hdc, 215, 10, "%s", kHeaderRetreat);
    for (int32_t i = 0; i < n; ++i) {
        const Character* c =
            characters.NthAwayFromHomeNotEngaged(sx, sy, p, screen.checkListOffset + i);
        if (c) PaintRowValues(hdc, TextY(i), *c);
    }
}

// ---- the diplomacy and appointment lists (no menu row opens them) ----

void CommandListPainter::PaintDormantMarks(SpriteCanvas& canvas, CharacterList& characters,
                                           CountryList& countries, CityList& cities) {
    Country* player = countries.FindByController(0);
    if (!player) return;
    const Bitmap* sheet = scene.GetImages().Get(kCheckMarks.name);
    const int32_t s = screen.menuState;
    // The comparison relies on the diplomacy states having consecutive values from
    // AllianceRequestList to DiplomacyRow6. Renumbering them, or placing another state in between,
    // changes which screens are painted here.
    if (s >= MenuState::AllianceRequestList && s <= MenuState::DiplomacyRow6) {
        // Step 0 lists the countries and step 1 the characters of the city; other steps draw no
        // marks.
        if (screen.diplomacyStep == 0) {
            const int32_t p = player->GetId();
            for (int32_t i = 0; i < countries.GetCount(); ++i) {
                const Country* c = countries.At(i);
                int32_t cell = 0;
                // The first match wins: the player's own country, then a pending alliance, then
                // relation 1. A country with both of the latter shows as pending.
                if (c == player) cell = 2;
                else if (scene.IsAlliancePending(p, i) == 1) cell = 6;
                else if (player->GetRelation(i + 1) == 1) cell = 4;
                Mark(canvas, sheet, i, cell);
                // The target's mark is added over the row's own cell. A target of -1 matches no
                // row, because i starts at 0.
                if (i == screen.diplomacyTarget) Mark(canvas, sheet, i, 5);
            }
        } else if (screen.diplomacyStep == 1) {
            const int32_t n = screen.CityCharacterCount(characters, countries, cities);
            for (int32_t i = 0; i < n; ++i) {
                const Character* c = screen.CityCharacter(i, characters, countries, cities);
                if (!c) continue;
                Mark(canvas, sheet, i, Code(*c) == 2 ? 0 : 6);
                if (c->IsChecked()) Mark(canvas, sheet, i, 5);
            }
        }
        return;
    }
    if (s == MenuState::AppointGovernor || s == MenuState::AppointAdviser) {
        const int32_t n = screen.CityCharacterCount(characters, countries, cities);
        for (int32_t i = 0; i < n; ++i) {
            const Character* c = screen.CityCharacter(i, characters, countries, cities);
            // Here the row gets a single mark: a check replaces cell 0 with 6 instead of adding
            // cell 5 on top as the check lists do.
            if (c) Mark(canvas, sheet, i, c->IsChecked() ? 6 : 0);
        }
    }
}

// Follows the same menu state and diplomacy step as PaintDormantMarks, but draws with a device
// context instead of the sprite canvas.
void CommandListPainter::PaintDormantTexts(plat::DcHandle hdc, CharacterList& characters,
                                           CountryList& countries, CityList& cities) {
    Country* player = countries.FindByController(0);
    if (!player) return;
    if (screen.menuState == MenuState::AllianceRequestList) {
        if (screen.diplomacyStep == 0) {
            if (countries.GetCount() <= 0) return;
            PutText(hdc, 195, 10, "%s", "ZORVANTNAME     RULER        ADVISER       NUM");
            for (int32_t i = 0; i < countries.GetCount(); ++i)
                PutText(hdc, 195, 30 + 25 * i, "%s", countries.At(i)->GetName());
        } else if (screen.diplomacyStep == 1) {
            const int32_t n = screen.CityCharacterCount(characters, countries, cities);
            if (n <= 0) return;
            PutText(hdc, 215, 10, "%s", kHeaderWithOrder);
            for (int32_t i = 0; i < n; ++i) {
                const Character* c = screen.CityCharacter(i, characters, countries, cities);
                if (!c) continue;
                const int32_t y = 30 + 25 * i;
                PaintRowValues(hdc, y, *c);
                const char* format = nullptr;
                if (const char* label = LabelBOf(*c, cities, format))
                    PutText(hdc, 505, y, format, label);
            }
        }
        return;
    }
    if (screen.menuState != MenuState::AppointGovernor &&
        screen.menuState != MenuState::AppointAdviser)
        return;
    // The city supplies the governor's and adviser's ids that the post column compares against, so
    // without it the list is not drawn at all.
    City* city = screen.ShownOwnCity(countries, cities);
    const int32_t n = screen.CityCharacterCount(characters, countries, cities);
    if (!city || n <= 0) return;
    PutText(hdc, 215, 10, "%s", "NAME       ACT  CHA  INT  INF  MAK   ACTION");
    for (int32_t i = 0; i < n; ++i) {
        const Character* c = screen.CityCharacter(i, characters, countries, cities);
        if (!c) continue;
        const int32_t y = TextY(i);
        PutText(hdc, 195, y, "%s", c->GetName());
        PutText(hdc, 320, y, "%2d   %2d   %2d   %2d   %2d", c->stats.GetAct(), c->stats.GetCha(),
                c->stats.GetInt(), c->stats.GetInf(), c->stats.GetMak());
        // The post comes from the ids stored in the city, not from the check flag. The governor is
        // tested first, so a character holding both posts is shown as governor only; one holding
        // neither gets the dashes.
        const char* post = c->GetId() == city->GetGovernor()  ? "　太守　"
                           : c->GetId() == city->GetAdviser() ? "　参謀　"
                                                              : "　－－　";
        PutText(hdc, 540, y, "%s", post);
    }
}
