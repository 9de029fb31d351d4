// The meeting session's planning print: its options' bytes with teachers
// and hours out of range, the text lines a meeting's box holds and how the
// others are merged, the pages of a session (blocks of teachers, then hour
// parts) and the lines of each page; on a small school, the room boxes over
// a group of teachers, the boxes' wish colours, a meeting at a part's end,
// the grid's rows, the space message, the form's options kept, a golden
// record of a page and a PDF read back.

#include "print/meetings-absences/RencontresImpressionDeTest.h"

#include <QCheckBox>
#include <QComboBox>

#include <map>
#include <sstream>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "features/meetings/FicAffPlanningRencontre.h"
#include "features/meetings/WinBlocRencontre.h"
#include "model/meetings/WinPlanningRencontres.h"
#include "model/resources/WinMatiere.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/FicImpPlanningRencontre.h"
#include "print/meetings-absences/WinImpGrilleRencontreProfesseur.h"
#include "print/meetings-absences/WinImpPlanningRencontre.h"
#include "print/plannings/WinImpression.h"
#include "support/TexteDore.h"

namespace zem::tests {
namespace {

namespace PR = WinImpPlanningRencontre;

TEST(ImpPlanningRencontreOptions, TheOptionsLieAtTheirBytesAndValuesOutOfRangeGiveTheDefaults) {
  PR::TOptions o;
  EXPECT_EQ(o.NombreProfesseursParPage, 6);
  EXPECT_EQ(o.NombreHeuresParPage, 3);
  o.NombreProfesseursParPage = 9;
  o.NombreHeuresParPage = 2;
  o.ClasseEleve = true;
  std::vector<std::uint8_t> v = PR::OctetsOptions(o);
  // From byte 1004: teachers (4 bytes), hours (4 bytes), wishes, class.
  EXPECT_EQ(v, (std::vector<std::uint8_t>{9, 0, 0, 0, 2, 0, 0, 0, 0, 1}));
  const PR::TOptions lu = PR::OptionsDesOctets(v);
  EXPECT_EQ(lu.NombreProfesseursParPage, 9);
  EXPECT_EQ(lu.NombreHeuresParPage, 2);
  EXPECT_FALSE(lu.Desiderata);
  EXPECT_TRUE(lu.ClasseEleve);
  struct Cas {
    std::uint32_t nombre, heures;
    std::int32_t nombreLu, heuresLues;
  };
  for (const Cas& c : {Cas{1, 1, 1, 1}, Cas{10, 3, 10, 3}, Cas{0, 0, 6, 3}, Cas{11, 4, 6, 3},
                       Cas{0xFFFFFFFFu, 0xFFFFFFFFu, 6, 3}, Cas{0x01000005u, 0x00000102u, 6, 3}}) {
    SCOPED_TRACE(::testing::Message() << c.nombre << " " << c.heures);
    for (std::size_t i = 0; i < 4; ++i) {
      v[i] = static_cast<std::uint8_t>(c.nombre >> (8 * i));
      v[4 + i] = static_cast<std::uint8_t>(c.heures >> (8 * i));
    }
    EXPECT_EQ(PR::OptionsDesOctets(v).NombreProfesseursParPage, c.nombreLu);
    EXPECT_EQ(PR::OptionsDesOctets(v).NombreHeuresParPage, c.heuresLues);
  }
  // A record too short gives the defaults.
  EXPECT_EQ(PR::OptionsDesOctets({3, 0}).NombreProfesseursParPage, 6);
}

TEST(ImpPlanningRencontreBoites, TheLinesABoxHoldsByItsLengthAndTheHoursAPageShows) {
  // Rows: length; columns: a = 1 to 4.
  const std::map<std::int32_t, std::array<int, 4>> table = {
      {3, {3, 2, 1, 1}}, {4, {4, 3, 2, 1}}, {5, {4, 3, 2, 2}}, {6, {4, 4, 3, 2}}, {7, {4, 4, 3, 2}},
      {8, {4, 4, 4, 3}}, {9, {4, 4, 4, 3}}, {2, {4, 4, 4, 4}}, {10, {4, 4, 4, 4}}, {30, {4, 4, 4, 4}}};
  for (const auto& [duree, lignes] : table)
    for (int a = 1; a <= 4; ++a) {
      SCOPED_TRACE(::testing::Message() << duree << " minutes, a = " << a);
      EXPECT_EQ(PR::NombreLignesBloc(duree, a), lignes[static_cast<std::size_t>(a - 1)]);
    }
}

TEST(ImpPlanningRencontreBoites, TheLinesThatDoNotFitAreAppendedToThoseBefore) {
  using L4 = std::array<std::string, 4>;
  struct Cas {
    int ecart;
    L4 avant, apres;
  };
  for (const Cas& c : {
           Cas{-1, {"E", "R", "C2", "C3"}, {"E", "R", "C2 - C3", ""}},
           Cas{-1, {"E", "R", "C2", ""}, {"E", "R", "C2", ""}},
           Cas{-2, {"E", "R", "C2", "C3"}, {"E - R", "C2 - C3", "", ""}},
           Cas{-2, {"E", "", "C2", "C3"}, {"E", "C2 - C3", "", ""}},
           Cas{-2, {"E", "R", "C2", ""}, {"E - R", "C2", "", ""}},
           // The fourth line takes the place of an empty third one.
           Cas{-2, {"E", "R", "", "C3"}, {"E - R", "C3", "", ""}},
           Cas{-1, {"E", "R", "", "C3"}, {"E", "R", "C3", ""}},
           // Three minutes in portrait at three hours a page: one line.
           Cas{-3, {"E", "R", "C2", "C3"}, {"E - R - C2 - C3", "", "", ""}},
           Cas{-3, {"E", "", "C2", "C3"}, {"E - C2 - C3", "", "", ""}},
           Cas{0, {"E", "R", "C2", "C3"}, {"E", "R", "C2", "C3"}},
           Cas{-4, {"E", "R", "C2", "C3"}, {"E", "R", "C2", "C3"}},
           Cas{1, {"E", "R", "", ""}, {"E", "R", "", ""}},
       }) {
    SCOPED_TRACE(::testing::Message() << c.ecart << " " << c.avant[0] << "|" << c.avant[1] << "|" << c.avant[2]
                                      << "|" << c.avant[3]);
    L4 l = c.avant;
    PR::RegrouperLignes(c.ecart, l);
    EXPECT_EQ(l, c.apres);
  }
}

TEST(ImpPlanningRencontrePages, TheHourPartsAndTheColumnsWidths) {
  for (auto [duree, heures, parties] : {std::tuple{200, 3, 2}, std::tuple{180, 3, 1}, std::tuple{179, 3, 1},
                                        std::tuple{181, 3, 2}, std::tuple{200, 1, 4}, std::tuple{60, 2, 1},
                                        std::tuple{0, 3, 0}, std::tuple{-5, 3, 0}}) {
    SCOPED_TRACE(::testing::Message() << duree << " " << heures);
    EXPECT_EQ(PR::NombreParties(duree, heures), parties);
  }
  // The printable width less 10 mm, shared equally.
  EXPECT_DOUBLE_EQ(PR::LargeurColonneProfesseur(1900, 6), 300);
  EXPECT_DOUBLE_EQ(PR::LargeurColonneProfesseur(1900, 1), 1800);
  EXPECT_DOUBLE_EQ(PR::LargeurColonneProfesseur(50, 3), 0);
  EXPECT_EQ(PR::LignesMinimales(false), 6);
  EXPECT_EQ(PR::LignesMinimales(true), 10);
}

class ImpPlanningRencontre : public RencontresImpressionDeTest {
 protected:
  void SetUp() override {
    RencontresImpressionDeTest::SetUp();
    PR::Initialiser();
    FicAffPlanningRencontre::RegrouperParSalle = true;
  }
  void TearDown() override {
    FicAffPlanningRencontre::RegrouperParSalle = true;
    RencontresImpressionDeTest::TearDown();
  }
  // A teacher's first meeting in the session placed, with its wishes.
  std::uint32_t Placer(std::uint32_t prof, std::int32_t place, std::uint8_t voeuProf, std::uint8_t voeuEleve,
                       std::uint32_t session = 0) {
    std::uint32_t trouvee = 0;
    WinRencontre::ParcourirRencontresDuProfesseurDansLaSession(session ? session : session_, prof, [&] {
      trouvee = WinRencontre::Unite().NumeroCourant();
      return true;
    });
    EXPECT_NE(trouvee, 0u);
    EXPECT_TRUE(WinRencontre::Unite().AllerA(trouvee));
    // The wishes first: a meeting nobody needs leaves its place when they
    // change, and one placed afterwards was placed by hand.
    EXPECT_TRUE(WinRencontre::ModifierVoeuProfesseurRencontreCourante(voeuProf));
    EXPECT_TRUE(WinRencontre::ModifierVoeuEleveRencontreCourante(voeuEleve));
    EXPECT_TRUE(WinRencontre::ModifierPlaceRencontreCourante(place));
    EXPECT_TRUE(WinRencontre::ModifierEtatRencontreCourante(Pose));
    return trouvee;
  }
  // A session of its own, current, where each teacher meets one student.
  std::uint32_t SessionCourante(std::int32_t debut, std::int32_t duree) {
    const std::uint32_t s = Session(debut, duree, 10);
    for (std::size_t i = 0; i < eleves_.size(); ++i) {
      std::vector<std::uint32_t> parents;
      const std::uint32_t e = EleveEtParents("Eleve" + std::to_string(++eleves), parents);
      Rencontre(s, e, std::vector<std::uint32_t>{alpha_, bravo_, charlie_, delta_}[i], parents);
    }
    WinSessionRencontre::SessionRencontreCourante() = s;
    return s;
  }
  int eleves = 0;
  static std::vector<PR::TColonnePlanning> Colonnes(std::uint32_t n) {
    std::vector<PR::TColonnePlanning> v;
    for (std::uint32_t i = 1; i <= n; ++i) v.push_back({100 + i, 0});
    return v;
  }
  // Each page's first line as (part, the teacher of its first column).
  static std::vector<std::pair<std::uint32_t, std::uint32_t>> Pages(const TLignesPlanningRencontre& lignes) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> v;
    const auto L = static_cast<std::uint32_t>(lignes.LignesParPage());
    for (std::uint32_t n = 1; n <= lignes.Nombre(); n += L) {
      EXPECT_EQ(lignes[n].Genre, PR::GenreTitre) << n;
      v.emplace_back(lignes[n + 5].Page, lignes[n + 5].Professeurs[0]);
    }
    return v;
  }
  // A report of those columns' pages prepared for its run (portrait).
  int Preparer(TQRVCLReport& report, const PR::TOptions& o, const std::vector<PR::TColonnePlanning>& colonnes,
               bool parSalle = true) {
    const int lignes = FicImpPlanningRencontre::PreparerReport(report, o, colonnes, parSalle, false);
    EXPECT_GT(lignes, 0);
    if (lignes > 0) {
      EXPECT_TRUE(report.Preparer(static_cast<std::uint32_t>(lignes), true));
    }
    return lignes;
  }
  // The recording's operations of a kind, as their four measures and detail.
  struct TOperation {
    long x = 0, y = 0, l = 0, h = 0;
    std::string detail;
  };
  static std::vector<TOperation> Operations(const std::string& trace, const std::string& genre) {
    std::vector<TOperation> v;
    std::istringstream in(trace);
    std::string ligne;
    while (std::getline(in, ligne)) {
      std::istringstream l(ligne);
      std::string op;
      TOperation o;
      if (!(l >> op) || op != genre || !(l >> o.x >> o.y >> o.l >> o.h)) continue;
      std::getline(l, o.detail);
      if (!o.detail.empty() && o.detail[0] == ' ') o.detail.erase(0, 1);
      v.push_back(o);
    }
    return v;
  }
};

TEST_F(ImpPlanningRencontre, ThePagesComeBlockByBlockThenPartByPart) {
  struct Cas {
    std::int32_t duree, heures, parPage;
    std::uint32_t colonnes;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pages;
  };
  for (const Cas& c : {
           // 3 h 20 at 3 h a page, 12 teachers at 6 a page.
           Cas{200, 3, 6, 12, {{1, 101}, {2, 101}, {1, 107}, {2, 107}}},
           Cas{180, 3, 6, 12, {{1, 101}, {1, 107}}},
           Cas{179, 3, 6, 6, {{1, 101}}},
           Cas{200, 1, 10, 3, {{1, 101}, {2, 101}, {3, 101}, {4, 101}}},
           Cas{60, 3, 6, 7, {{1, 101}, {1, 107}}},
       }) {
    SCOPED_TRACE(::testing::Message() << c.duree << " min, " << c.colonnes << " teachers");
    const std::uint32_t s = Session(17 * 60, c.duree, 10);
    PR::TOptions o;
    o.NombreHeuresParPage = c.heures;
    o.NombreProfesseursParPage = c.parPage;
    TLignesPlanningRencontre lignes(20);
    ASSERT_TRUE(PR::RemplirLignes(lignes, Colonnes(c.colonnes), o, false, s));
    EXPECT_EQ(lignes.Nombre(), 20 * c.pages.size());
    EXPECT_EQ(Pages(lignes), c.pages);
  }
  // A last block of fewer teachers leaves its remaining columns empty.
  const std::uint32_t s = Session(17 * 60, 60, 10);
  TLignesPlanningRencontre lignes(20);
  ASSERT_TRUE(PR::RemplirLignes(lignes, Colonnes(7), PR::TOptions{}, false, s));
  const TLignePlanningRencontre& grille = lignes[20 + 6];
  EXPECT_EQ(grille.Genre, PR::GenreGrille);
  EXPECT_EQ(grille.Professeurs[0], 107u);
  for (std::size_t j = 1; j < NombreMaxProfesseursPlanning; ++j) EXPECT_EQ(grille.Professeurs[j], 0u) << j;
}

TEST_F(ImpPlanningRencontre, APageHoldsTheTitleTheHeadsTheGridAndTheLegendOnItsFourthLastLine) {
  struct Cas {
    bool parSalle, desiderata;
    int lignesParPage;
    std::vector<std::string> genres;
  };
  const std::string T = PR::GenreTitre, P = PR::GenreProfesseur, S = PR::GenreSalle, G = PR::GenreGrille,
                    Lg = PR::GenreLegende;
  for (const Cas& c : {
           Cas{true, true, 12, {T, "", "", S, P, G, "", "", Lg, "", "", ""}},
           Cas{false, true, 12, {T, "", "", P, S, G, "", "", Lg, "", "", ""}},
           Cas{false, false, 9, {T, "", "", P, S, G, "", "", ""}},
           // The smallest pages: no blank line left, none added.
           Cas{true, true, 10, {T, "", "", S, P, G, Lg, "", "", ""}},
           Cas{true, false, 6, {T, "", "", S, P, G}},
       }) {
    SCOPED_TRACE(::testing::Message() << c.parSalle << c.desiderata << " " << c.lignesParPage);
    PR::TOptions o;
    o.Desiderata = c.desiderata;
    TLignesPlanningRencontre lignes(c.lignesParPage);
    ASSERT_TRUE(PR::RemplirLignes(lignes, Colonnes(2), o, c.parSalle, session_));
    std::vector<std::string> genres;
    for (const TLignePlanningRencontre& l : lignes.Lignes()) genres.push_back(l.Genre);
    EXPECT_EQ(genres, c.genres);
    EXPECT_EQ(lignes[1].Titre, PR::TexteTitre(session_));
    // The heads and the grid carry the teachers; the lines after them none.
    for (std::uint32_t n = 4; n <= 6; ++n) EXPECT_EQ(lignes[n].Professeurs[1], 102u) << n;
    for (std::uint32_t n = 7; n <= lignes.Nombre(); ++n) EXPECT_EQ(lignes[n].Professeurs[0], 0u) << n;
  }
  // A page too short for them builds nothing.
  for (auto [desiderata, lignesParPage] : {std::pair{true, 9}, std::pair{false, 5}, std::pair{false, 0}}) {
    PR::TOptions o;
    o.Desiderata = desiderata;
    TLignesPlanningRencontre lignes(lignesParPage);
    EXPECT_FALSE(PR::RemplirLignes(lignes, Colonnes(2), o, true, session_));
    EXPECT_TRUE(lignes.Vide());
  }
}

TEST_F(ImpPlanningRencontre, TheTitleNamesTheSessionItsDayAndItsHours) {
  EXPECT_EQ(PR::TexteTitre(session_), "Planning de la session Soirée 1 du 20/11/2025 de 17h10 à 18h50");
  EXPECT_EQ(PR::TexteTitre(0), "");
}

TEST_F(ImpPlanningRencontre, TheTeachersOfARoomCountThoseBeforeThemAndTheirRoomBoxSpansTheGroup) {
  // Echo is received in B12 too: three teachers in one room.
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Echo", "Jean"));
  const std::uint32_t echo = WinProfesseur::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationSessionRencontreProfSalle::CreerRelationSessionRencontreProfSalle(echo, b12_, session_));
  std::vector<std::uint32_t> parents;
  Rencontre(session_, EleveEtParents("Blanc", parents), echo, parents);
  const std::vector<PR::TColonnePlanning> colonnes = FicImpPlanningRencontre::ColonnesAImprimer();
  ASSERT_EQ(colonnes.size(), 5u);
  std::vector<std::uint32_t> b12;
  for (const PR::TColonnePlanning& c : colonnes)
    if (c.Professeur == alpha_ || c.Professeur == bravo_ || c.Professeur == echo) b12.push_back(c.RangGroupe);
  EXPECT_EQ(b12, (std::vector<std::uint32_t>{0, 1, 2}));

  // The room line's boxes: the group's columns draw one, two then three
  // columns wide; with two teachers a page, the group's third teacher opens
  // the next block and his box starts at the first teacher column.
  const std::vector<PR::TColonnePlanning> groupe = {{alpha_, 0}, {bravo_, 1}, {echo, 2}, {charlie_, 0}};
  for (const std::int32_t parPage : {6, 2}) {
    SCOPED_TRACE(parPage);
    PR::TOptions o;
    o.NombreProfesseursParPage = parPage;
    TQRVCLReport report;
    ASSERT_GT(Preparer(report, o, groupe), 0);
    std::map<long, std::vector<TOperation>> parLigne;
    for (const TOperation& b : Operations(report.EnregistrementPage(parPage == 6 ? 1 : 2), "bord"))
      if (b.detail == "15") parLigne[b.y].push_back(b);
    ASSERT_FALSE(parLigne.empty());
    const std::vector<TOperation>& salles = parLigne.begin()->second;
    const std::vector<TOperation>& professeurs = std::next(parLigne.begin())->second;
    ASSERT_FALSE(professeurs.empty());
    const long w = professeurs.front().l, x0 = professeurs.front().x;
    std::vector<std::pair<long, long>> boites;
    // Each box as (its first column, its columns), from the first teacher
    // column: its edges must fall on the columns' edges.
    for (const TOperation& b : salles) {
      const long colonne = (b.x - x0 + w / 2) / w, largeur = (b.l + w / 2) / w;
      EXPECT_LE(std::labs(b.x - x0 - colonne * w), 1) << b.x;
      EXPECT_LE(std::labs(b.l - largeur * w), 1) << b.l;
      boites.emplace_back(colonne, largeur);
    }
    if (parPage == 6) {
      EXPECT_EQ(boites, (std::vector<std::pair<long, long>>{{0, 1}, {0, 2}, {0, 3}, {3, 1}}));
    } else {
      EXPECT_EQ(boites, (std::vector<std::pair<long, long>>{{0, 1}, {1, 1}}));
    }
    report.LibererBandes();
  }
}

TEST_F(ImpPlanningRencontre, TheBoxesTakeTheWishColoursAndTheRedOfNoMeeting) {
  Placer(alpha_, 17 * 60 + 15, 3, 1);  // no meeting wished by the teacher, wished by the parents
  Placer(bravo_, 17 * 60 + 40, 2, 2);  // indispensable for both: no corner
  for (const bool noirEtBlanc : {false, true}) {
    SCOPED_TRACE(noirEtBlanc);
    PR::TOptions o;
    o.Desiderata = true;
    TQRVCLReport report;
    report.Couleur = !noirEtBlanc;
    ASSERT_GT(Preparer(report, o, {{alpha_, 0}, {bravo_, 1}}), 0);
    EXPECT_TRUE(report.Couleur);
    const std::string trace = report.EnregistrementPage(1);
    std::vector<std::string> fonds, coins;
    for (const TOperation& f : Operations(trace, "fond"))
      if (f.detail != "#ffffff") fonds.push_back(f.detail);
    for (const TOperation& c : Operations(trace, "coin")) coins.push_back(c.detail);
    if (noirEtBlanc) {
      EXPECT_EQ(fonds, (std::vector<std::string>{"#000000", "#808080"}));
      EXPECT_EQ(coins, (std::vector<std::string>{"#f0f0f0"}));
    } else {
      EXPECT_EQ(fonds, (std::vector<std::string>{"#f95959", "#51e420"}));
      EXPECT_EQ(coins, (std::vector<std::string>{"#f7a439"}));
    }
    // The legend's swatches.
    EXPECT_EQ(Operations(trace, "pastille").size(), 4u);
    report.LibererBandes();
  }
  // Without the wishes: light yellow, no corner, no legend.
  TQRVCLReport report;
  ASSERT_GT(Preparer(report, PR::TOptions{}, {{alpha_, 0}, {bravo_, 1}}), 0);
  const std::string trace = report.EnregistrementPage(1);
  EXPECT_EQ(Operations(trace, "coin").size(), 0u);
  EXPECT_EQ(Operations(trace, "pastille").size(), 0u);
  std::size_t jaunes = 0;
  for (const TOperation& f : Operations(trace, "fond")) jaunes += f.detail == "#ffffaf" ? 1 : 0;
  EXPECT_EQ(jaunes, 2u);
  report.LibererBandes();
}

TEST_F(ImpPlanningRencontre, EachPartHasARowAMinuteAsTallAsTheFirstPartsAndItsOwnHours) {
  struct Cas {
    std::int32_t duree;
    std::vector<std::size_t> rangees;  // minute rows of each page
  };
  for (const Cas& c : {Cas{200, {180, 20}}, Cas{180, {180}}, Cas{179, {179}}}) {
    SCOPED_TRACE(c.duree);
    SessionCourante(17 * 60, c.duree);
    TQRVCLReport report;
    ASSERT_GT(Preparer(report, PR::TOptions{}, {{alpha_, 0}}), 0);
    ASSERT_EQ(report.NombrePages, c.rangees.size());
    std::vector<std::vector<TOperation>> traits;
    for (std::uint32_t p = 1; p <= report.NombrePages; ++p) {
      traits.push_back(Operations(report.EnregistrementPage(p), "trait"));
      // A tick at the grid's top, then one under each minute row.
      EXPECT_EQ(traits.back().size(), c.rangees[p - 1] + 1) << p;
    }
    if (c.rangees.size() == 2) {
      for (std::size_t k = 0; k < traits[1].size(); ++k) EXPECT_EQ(traits[1][k].y, traits[0][k].y) << k;
      // The second part's time column starts at 20h00: the first time it
      // writes, after the title and the heads.
      std::vector<std::string> heures;
      for (const TOperation& t : Operations(report.EnregistrementPage(2), "texte"))
        if (t.detail.size() >= 3 && t.detail.compare(t.detail.size() - 3, 3, "h00") == 0) heures.push_back(t.detail);
      ASSERT_FALSE(heures.empty());
      EXPECT_EQ(heures.front().substr(heures.front().size() - 6), " 20h00");
    }
    report.LibererBandes();
  }
}

TEST_F(ImpPlanningRencontre, AMeetingAtAPartsEndIsDrawnWholeOnThatPartOnly) {
  const std::uint32_t s = SessionCourante(17 * 60, 200);
  Placer(alpha_, 19 * 60 + 55, 1, 1, s);  // the part's last five minutes, ten minutes long
  TQRVCLReport report;
  ASSERT_GT(Preparer(report, PR::TOptions{}, {{alpha_, 0}}), 0);
  ASSERT_EQ(report.NombrePages, 2u);
  const std::vector<TOperation> traits = Operations(report.EnregistrementPage(1), "trait");
  const std::vector<TOperation> fonds = Operations(report.EnregistrementPage(1), "fond");
  std::vector<TOperation> boites;
  for (const TOperation& f : fonds)
    if (f.detail == "#ffffaf") boites.push_back(f);
  ASSERT_EQ(boites.size(), 1u);
  // From the row of 19h55 down ten rows, past the grid's end.
  const double rangee = static_cast<double>(traits[180].y - traits[0].y) / 180;
  EXPECT_LE(std::labs(boites[0].y - traits[175].y), 1);
  EXPECT_NEAR(static_cast<double>(boites[0].h), 10 * rangee, 1.5);
  for (const TOperation& f : Operations(report.EnregistrementPage(2), "fond")) EXPECT_NE(f.detail, "#ffffaf");
  report.LibererBandes();
}

TEST_F(ImpPlanningRencontre, AShortMeetingsLinesAreMergedIntoThoseItsBoxHolds) {
  const std::uint32_t r = Placer(alpha_, 17 * 60 + 15, 1, 1);
  ASSERT_TRUE(WinMatiere::CreerMatiere("MATH", "Mathématiques"));
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  ASSERT_TRUE(WinRencontre::Unite().AllerA(r));
  ASSERT_TRUE(WinRencontre::ModifierPointeurMatiereRencontreCourante(matiere));
  // The lines the planning display's blocks show after the student and the
  // parents: the subject and the room.
  const TConfigurationPlanningRencontres configuration = WinPlanningRencontres::ConfigurationPlanningRencontres();
  std::size_t contenu = 0;
  for (const int ligne : {2, 3})
    contenu += WinBlocRencontre::TexteLigneRencontre(r, ligne, CoteProfesseurs, 0, configuration).empty() ? 0 : 1;
  ASSERT_EQ(contenu, 2u);
  struct Cas {
    std::int32_t duree, heures;
    std::size_t lignes;
  };
  // In portrait at 3 hours a page, 3 minutes hold one line: the parents and
  // the two lines after the student; at 1 hour, 8 minutes hold all four.
  for (const Cas& c : {Cas{3, 3, 1}, Cas{8, 1, 2 + contenu}}) {
    SCOPED_TRACE(::testing::Message() << c.duree << " min, " << c.heures << " h");
    ASSERT_TRUE(WinRencontre::Unite().AllerA(r));
    ASSERT_TRUE(WinRencontre::ModifierDureeRencontreCourante(c.duree));
    PR::TOptions o;
    o.NombreProfesseursParPage = 1;
    o.NombreHeuresParPage = c.heures;
    TQRVCLReport report;
    ASSERT_GT(Preparer(report, o, {{alpha_, 0}}), 0);
    const std::string trace = report.EnregistrementPage(1);
    std::vector<TOperation> boites;
    for (const TOperation& f : Operations(trace, "fond"))
      if (f.detail == "#ffffaf") boites.push_back(f);
    ASSERT_EQ(boites.size(), 1u);
    std::vector<std::string> textes;
    for (const TOperation& t : Operations(trace, "texte"))
      if (t.x >= boites[0].x && t.y >= boites[0].y && t.y < boites[0].y + boites[0].h) textes.push_back(t.detail);
    ASSERT_EQ(textes.size(), c.lignes) << trace;
    if (c.lignes == 1) {
      EXPECT_NE(textes[0].find(" - B12"), std::string::npos) << textes[0];
    }
    const std::string eleve = WinEleve::NomPremierPrenomEleve(eleves_[0]);
    const std::string debut =
        c.lignes == 1 ? eleve + " - " + WinImpGrilleRencontreProfesseur::TexteResponsables(r) + " - " : eleve;
    EXPECT_NE(textes[0].find(" #000000 " + debut), std::string::npos) << textes[0];
    report.LibererBandes();
  }
}

TEST_F(ImpPlanningRencontre, APageTooShortForTheHeadsAndTheLegendGivesTheSpaceMessage) {
  PR::TOptions o;
  o.Desiderata = true;
  TQRVCLReport report;
  report.Portrait = false;
  report.MargeHaut = 85;
  report.MargeBas = 85;
  report.TaillePolice = 12;
  reponses_.Repondre(1);
  EXPECT_EQ(FicImpPlanningRencontre::PreparerReport(report, o, {{alpha_, 0}}, true, false), -1);
  EXPECT_LT(report.LignesParPage, 10u);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduction::Traduire("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
}

class FichePlanningRencontreImpression : public ImpPlanningRencontre {};

TEST_F(FichePlanningRencontreImpression, TheOptionsAreKeptInTheirRecordAndReadBackWithinTheirBounds) {
  {
    TFicheImpPlanningRencontre f;
    EXPECT_TRUE(f.MessageImpossible.empty());
    EXPECT_EQ(f.BoxNombreProfesseursParPage->currentIndex(), 5);
    EXPECT_EQ(f.BoxNombreHeuresParPage->count(), 3);
    EXPECT_EQ(f.BoxNombreHeuresParPage->itemText(2), QStringLiteral("3h00"));
    f.BoxNombreProfesseursParPage->setCurrentIndex(3);
    f.BoxNombreProfesseursParPageChange();
    f.BoxNombreHeuresParPage->setCurrentIndex(1);
    f.BoxNombreHeuresParPageChange();
    f.CheckBoxDesiderata->click();
    f.CheckBoxClasseEleve->click();
  }
  std::optional<TParametresImpression> p = ParametresImpression::Lire(PR::NumeroImpression);
  ASSERT_TRUE(p.has_value());
  const std::size_t d = TParametresImpression::DebutOptions;
  EXPECT_EQ(std::vector<std::uint8_t>(p->Octets.begin() + d, p->Octets.begin() + d + 10),
            (std::vector<std::uint8_t>{4, 0, 0, 0, 2, 0, 0, 0, 1, 1}));
  {
    TFicheImpPlanningRencontre g;
    EXPECT_EQ(g.Options().NombreProfesseursParPage, 4);
    EXPECT_EQ(g.BoxNombreHeuresParPage->currentIndex(), 1);
    EXPECT_TRUE(g.CheckBoxDesiderata->isChecked());
    EXPECT_TRUE(g.CheckBoxClasseEleve->isChecked());
  }
  // A record holding values out of their bounds opens on the defaults.
  p->Octets[d] = 11;
  p->Octets[d + 4] = 0;
  ParametresImpression::Ecrire(PR::NumeroImpression, *p);
  TFicheImpPlanningRencontre h;
  EXPECT_EQ(h.BoxNombreProfesseursParPage->currentIndex(), 5);
  EXPECT_EQ(h.BoxNombreHeuresParPage->currentIndex(), 2);
}

TEST_F(FichePlanningRencontreImpression, WithoutTeachersInTheSessionThereIsNothingToPrint) {
  SessionCourante(17 * 60, 60);
  WinSessionRencontre::SessionRencontreCourante() = Session(18 * 60, 60, 10);
  TFicheImpPlanningRencontre f;
  EXPECT_EQ(f.MessageImpossible, Traduction::Traduire("WinImpressionAucuneDonneeAImprimer"));
}

TEST_F(FichePlanningRencontreImpression, ThePlanningDisplayOpensThePrint) {
  EXPECT_TRUE(WinImpression::Enregistre("RENC", "RENC", "PLANNING"));
  // The print command of the planning display, current, finds it.
  TGroupesDeTravailZEM groupes;
  auto* planning = dynamic_cast<TAffichageZEM*>(groupes.AffichageParChemin("RENC", "RENC", "PLANNING"));
  ASSERT_NE(planning, nullptr);
  TCompositionAffichage composition;
  composition.Affichage = planning;
  TCompositionAffichage* avant = WinAffichage::CompositionCourante();
  WinAffichage::DefinirCompositionCourante(&composition);
  ASSERT_NE(WinImpression::Definition(), nullptr);
  EXPECT_TRUE(WinImpression::Definition()->ImprimerAffichageActif(true));
  WinAffichage::DefinirCompositionCourante(avant);
}

TEST_F(FichePlanningRencontreImpression, TheFirstPageMatchesItsGoldenRecordAndReadsBackFromAPdf) {
  Placer(alpha_, 17 * 60 + 15, 2, 1);
  Placer(bravo_, 17 * 60 + 40, 1, 1);
  Placer(charlie_, 18 * 60 + 40, 0, 2);
  PR::TOptions o;
  o.Desiderata = true;
  o.ClasseEleve = true;
  o.NombreProfesseursParPage = 3;
  o.NombreHeuresParPage = 2;
  TQRVCLReport report;
  ASSERT_GT(Preparer(report, o, FicImpPlanningRencontre::ColonnesAImprimer()), 0);
  // Four teachers at three a page, one part of two hours.
  EXPECT_EQ(report.NombrePages, 2u);
  ComparerAuTexteDore(report.EnregistrementPage(1), "planning-rencontres.txt");
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("planning.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, 1));
  for (const std::string& attendu :
       {PR::TexteTitre(session_), WinProfesseur::LibelleProfesseur(alpha_, 3), std::string("B12"), std::string("A01"),
        std::string("17h15"), std::string("Légende"), std::string("Indispensable pour le parent"),
        WinEleve::NomPremierPrenomEleve(eleves_[0])}) {
    SCOPED_TRACE(attendu);
    EXPECT_NE(t.find(attendu), std::string::npos) << t;
  }
  VerifierPdfDeListe(report);
  report.LibererBandes();
}

}  // namespace
}  // namespace zem::tests
