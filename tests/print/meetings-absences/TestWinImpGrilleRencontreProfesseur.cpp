// The teachers' meeting grids: the pages' hours and the grid's geometry
// (pages per session, the last page's columns, the width's divisor, a
// meeting's box and its corner), the one count of a list's pages and of the
// meetings each page lists, a page too short for a planning, the options'
// bytes with hours outside their range; the lines of a small school's
// plannings; through the form, its modes' options kept and the first page
// read back from a PDF.

#include "print/meetings-absences/RencontresImpressionDeTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include <numeric>
#include <sstream>

#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "print/PdfDeListe.h"
#include "print/framework/ParametresImpression.h"
#include "print/framework/VclQrReport.h"
#include "print/meetings-absences/DessinGrilleRencontre.h"
#include "print/meetings-absences/FicImpGrilleRencontreProfesseur.h"
#include "print/meetings-absences/WinImpGrilleRencontreProfesseur.h"
#include "print/plannings/WinImpression.h"
#include "support/TexteDore.h"

namespace zem::tests {
namespace {

namespace DG = DessinGrilleRencontre;
namespace GP = WinImpGrilleRencontreProfesseur;

TEST(DessinGrilleRencontre, ASessionTakesItsPagesAndTheLastShowsItsHoursUpToTheEnd) {
  struct Cas {
    std::int32_t debut, duree;
    int heures, pages, colonnesDernierePage;
  };
  for (const Cas& c : {
           Cas{16 * 60 + 30, 195, 2, 2, 2},  // 16:30-19:45: 16h-18h, then 18h-20h
           Cas{16 * 60 + 30, 105, 2, 2, 1},  // 16:30-18:15: the last page shows 18h alone
           Cas{17 * 60, 60, 5, 1, 1},
           Cas{17 * 60 + 10, 100, 1, 2, 1},
           Cas{17 * 60, 300, 5, 1, 5},
           Cas{16 * 60 + 30, 195, 0, 1, 4},   // read as 5 hours a page
           Cas{16 * 60 + 30, 195, 25, 1, 4},  // read as 5 hours a page
           Cas{16 * 60 + 30, 195, -3, 1, 4},
       }) {
    SCOPED_TRACE(::testing::Message() << c.debut << " " << c.duree << " " << c.heures);
    EXPECT_EQ(DG::NombrePagesGrille(c.debut, c.duree, c.heures), c.pages);
    const DG::TPageHeures p = DG::PageHeures(c.debut, c.duree, c.heures, c.pages);
    EXPECT_EQ(p.Colonnes, c.colonnesDernierePage);
    const int h = DG::HeuresParPageValides(c.heures);
    EXPECT_EQ(p.Debut, 60 * h * (c.pages - 1));
    EXPECT_EQ(p.Fin, 60 * h * c.pages);
    EXPECT_EQ(p.PremiereMinuteJour, c.debut - c.debut % 60 + p.Debut);
  }
  // A page that is not the last shows all its hours.
  EXPECT_EQ(DG::PageHeures(16 * 60 + 30, 195, 2, 1).Colonnes, 2);
}

TEST(DessinGrilleRencontre, TheWidthIsDividedByTheSessionsHoursOrByAMinimumPerOrientation) {
  struct Cas {
    std::int32_t duree;
    int heures;
    bool occuper, portrait;
    int diviseur;
  };
  for (const Cas& c : {Cas{90, 5, true, false, 2}, Cas{90, 5, true, true, 2}, Cas{300, 2, true, false, 2},
                       Cas{120, 2, false, false, 6}, Cas{120, 2, false, true, 4}, Cas{120, 8, false, false, 8}}) {
    SCOPED_TRACE(::testing::Message() << c.duree << " " << c.heures << " " << c.occuper << c.portrait);
    EXPECT_EQ(DG::DiviseurColonnes(17 * 60, c.duree, c.heures, c.occuper, c.portrait), c.diviseur);
  }
}

TEST(DessinGrilleRencontre, AMeetingsBoxLiesInItsHourAndIsCutAtTheGridsEnd) {
  const DG::TGrilleHeures g = DG::GeometrieGrille(QRectF(50, 100, 1200, 620), 100, 4, 3);
  const double w = (620.0 - 3 * 10) / 60;
  EXPECT_DOUBLE_EQ(g.Minute, w);
  EXPECT_DOUBLE_EQ(g.Colonne, (1200.0 - 200) / 4);
  EXPECT_DOUBLE_EQ(g.HautMinutes(), 100 + 2 * w);
  // Three hours a page, the session starting at 17:20 (grid minute 20).
  const DG::TPageHeures page1 = DG::PageHeures(17 * 60 + 20, 200, 3, 1);
  const DG::TPageHeures page2 = DG::PageHeures(17 * 60 + 20, 200, 3, 2);
  struct Cas {
    std::int32_t u, duree;
    int page;
    bool dessinee;
    double gauche, haut, hauteur;
  };
  const double C = g.Colonne, h0 = g.HautMinutes();
  for (const Cas& c : {
           Cas{20, 10, 1, true, 150, h0 + 20 * w, 10 * w},
           Cas{75, 10, 1, true, 150 + C, h0 + 15 * w, 10 * w},
           // Running past its hour: downwards in its start hour's column.
           Cas{115, 10, 1, true, 150 + C, h0 + 55 * w, 5 * w},
           // Starting in the page's last hour, ending on the next page: on
           // the page where it starts, cut at the grid's end.
           Cas{175, 15, 1, true, 150 + 2 * C, h0 + 55 * w, 5 * w},
           Cas{175, 15, 2, false, 0, 0, 0},
           Cas{185, 10, 1, false, 0, 0, 0},
           Cas{185, 10, 2, true, 150, h0 + 5 * w, 10 * w},
       }) {
    SCOPED_TRACE(::testing::Message() << c.u << " page " << c.page);
    const std::optional<QRectF> b = DG::BoiteRencontre(g, c.page == 1 ? page1 : page2, c.u, c.duree);
    ASSERT_EQ(b.has_value(), c.dessinee);
    if (!b) continue;
    EXPECT_DOUBLE_EQ(b->left(), c.gauche);
    EXPECT_DOUBLE_EQ(b->width(), C);
    EXPECT_DOUBLE_EQ(b->top(), c.haut);
    EXPECT_NEAR(b->height(), c.hauteur, 1e-9);
  }
}

TEST(DessinGrilleRencontre, TheCornerTriangleTakesAtMostThreeMinuteRows) {
  const QRectF boite(0, 0, 200, 100);
  for (auto [duree, rangees] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3}, std::pair{5, 3}, std::pair{30, 3}}) {
    SCOPED_TRACE(duree);
    const double cote = DG::CoteTriangle(duree, 4);
    EXPECT_DOUBLE_EQ(cote, 4.0 * rangees);
    const QPolygonF t = DG::TriangleCoin(boite, cote);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t.boundingRect(), QRectF(200 - cote, 100 - cote, cote, cote));
  }
}

TEST(DessinGrilleRencontre, TheColoursOfTheWishesAndTheirBlackAndWhiteGreys) {
  const DG::TCouleursVoeux c = DG::CouleursVoeux(false), nb = DG::CouleursVoeux(true);
  EXPECT_EQ(c.Couleur(1), QColor(247, 185, 93));
  EXPECT_EQ(c.Couleur(2), QColor(126, 236, 170));
  EXPECT_EQ(c.Couleur(3), QColor(249, 89, 89));
  EXPECT_EQ(c.SansVoeux, QColor(255, 255, 175));
  EXPECT_EQ(nb.Couleur(2), QColor(128, 128, 128));
  EXPECT_EQ(nb.Couleur(3), QColor(0, 0, 0));
  EXPECT_FALSE(c.Couleur(4).isValid());
  EXPECT_EQ(DG::LibellePage("M. Jean ALPHA", 2, 3), "M. Jean ALPHA - 2/3");
}

TEST(ImpGrilleRencontreProfesseurPages, OneCountGivesTheListsPagesAndEachPagesMeetings) {
  struct Cas {
    int lignes, lignesIntro;
    bool intro;
    std::uint32_t rencontres;
    int pages;
  };
  // c = (t + 1) I + 3 lines above the body on the first page.
  for (const Cas& c : {
           Cas{40, 2, true, 0, 1}, Cas{40, 2, true, 34, 1}, Cas{40, 2, true, 35, 2},
           Cas{40, 2, true, 34 + 39, 2}, Cas{40, 2, true, 34 + 39 + 1, 3}, Cas{40, 0, false, 37, 1},
           Cas{40, 0, false, 38, 2}, Cas{5, 0, false, 7, 3},  // two on the first page, four on the next ones
           Cas{4, 0, false, 3, 2}, Cas{4, 0, false, 5, 3},      // one on the first page, three on the next ones
       }) {
    SCOPED_TRACE(::testing::Message() << c.lignes << " " << c.lignesIntro << " " << c.rencontres);
    GP::TMiseEnPage mp;
    mp.Lignes = c.lignes;
    mp.LignesIntroduction = c.lignesIntro;
    mp.Introduction = c.intro;
    ASSERT_TRUE(mp.PageSuffisante());
    EXPECT_EQ(GP::NombrePagesListe(mp, c.rencontres), c.pages);
    // Each page lists from its body line to its last line, the next
    // meetings in turn: every meeting once.
    std::uint32_t suivante = 0;
    for (int p = 1; p <= c.pages; ++p) {
      const auto [premiere, nombre] = GP::RencontresDeLaPage(mp, c.rencontres, p);
      EXPECT_EQ(premiere, suivante) << p;
      const int ligneCorps = p == 1 ? mp.LignesEntete() + 1 : 2;
      EXPECT_LE(ligneCorps + static_cast<int>(nombre) - 1, c.lignes) << p;
      if (p > 1) {
        EXPECT_GT(nombre, 0u) << p;
      }
      suivante += nombre;
    }
    EXPECT_EQ(suivante, c.rencontres);
    EXPECT_EQ(GP::RencontresDeLaPage(mp, c.rencontres, c.pages + 1).second, 0u);
  }
}

TEST(ImpGrilleRencontreProfesseurPages, APageMustHoldTheHeaderALineAndTheLegend) {
  struct Cas {
    int lignes, lignesIntro;
    bool intro, desiderata, suffisante;
  };
  for (const Cas& c : {Cas{3, 0, false, false, false}, Cas{4, 0, false, false, true}, Cas{7, 0, false, true, false},
                       Cas{8, 0, false, true, true}, Cas{7, 3, true, false, false}, Cas{8, 3, true, false, true},
                       Cas{0, 0, false, false, false}, Cas{-2, 0, false, false, false}}) {
    SCOPED_TRACE(::testing::Message() << c.lignes << " " << c.lignesIntro << " " << c.desiderata);
    GP::TMiseEnPage mp;
    mp.Lignes = c.lignes;
    mp.LignesIntroduction = c.lignesIntro;
    mp.Introduction = c.intro;
    mp.Desiderata = c.desiderata;
    EXPECT_EQ(mp.PageSuffisante(), c.suffisante);
    // Never a division by nothing, whatever the page.
    EXPECT_GE(GP::NombrePagesListe(mp, 12), 1);
  }
}

TEST(ImpGrilleRencontreProfesseurOptions, TheOptionsLieAtTheirBytesAndHoursOutOfRangeGiveFive) {
  GP::TOptions o = GP::OptionsParDefaut();
  o.Grille = false;
  o.Desiderata = false;
  o.HeuresParPage = 7;
  o.Introduction = "Bonsoir";
  o.ClasseEleve = true;
  o.AvecPlanningsVides = false;
  std::vector<std::uint8_t> v = GP::OctetsOptions(o);
  // From byte 1004: mode, wishes, width, hours (4 bytes), introduction's
  // switch, its text (1012), class (1268), empty plannings (1269).
  ASSERT_EQ(v.size(), 266u);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[3], 7);
  EXPECT_EQ(v[7], 1);
  EXPECT_EQ(v[8], 7);
  EXPECT_EQ(std::string(v.begin() + 9, v.begin() + 16), "Bonsoir");
  EXPECT_EQ(v[264], 1);
  EXPECT_EQ(v[265], 0);
  const GP::TOptions lu = GP::OptionsDesOctets(v, GP::OptionsParDefaut());
  EXPECT_FALSE(lu.Grille);
  EXPECT_EQ(lu.HeuresParPage, 7);
  EXPECT_EQ(lu.Introduction, "Bonsoir");
  EXPECT_TRUE(lu.ClasseEleve);
  EXPECT_FALSE(lu.AvecPlanningsVides);
  for (const std::uint32_t h : {0u, 25u, 0xFFFFFFFFu, 1000u}) {
    SCOPED_TRACE(h);
    for (std::size_t i = 0; i < 4; ++i) v[3 + i] = static_cast<std::uint8_t>(h >> (8 * i));
    EXPECT_EQ(GP::OptionsDesOctets(v, GP::OptionsParDefaut()).HeuresParPage, 5);
  }
  // A text's length byte above its capacity is held to it.
  v[8] = 255;
  EXPECT_EQ(GP::OptionsDesOctets(v, GP::OptionsParDefaut()).Introduction.size(), 255u);
}

class ImpGrilleRencontreProfesseur : public RencontresImpressionDeTest {
 protected:
  void SetUp() override {
    RencontresImpressionDeTest::SetUp();
    GP::Initialiser();
    // Alpha meets Martin at 17:15 and Petit's parents at 18:30; Bravo's
    // meeting is placed; Charlie's and Delta's are not.
    alphaMartin_ = Placer(alpha_, 17 * 60 + 15, 2, 1);
    std::vector<std::uint32_t> parents;
    const std::uint32_t e = EleveEtParents("Vidal", parents);
    ASSERT_TRUE(WinRencontre::Unite().AllerA(Rencontre(session_, e, alpha_, parents)));
    ASSERT_TRUE(WinRencontre::ModifierPlaceRencontreCourante(18 * 60 + 30));
    ASSERT_TRUE(WinRencontre::ModifierEtatRencontreCourante(Pose));
    Placer(bravo_, 17 * 60 + 40, 1, 1);
  }
  std::uint32_t Placer(std::uint32_t prof, std::int32_t place, std::uint8_t voeuProf, std::uint8_t voeuEleve) {
    std::uint32_t trouvee = 0;
    WinRencontre::ParcourirRencontresDuProfesseurDansLaSession(session_, prof, [&] {
      trouvee = WinRencontre::Unite().NumeroCourant();
      return true;
    });
    EXPECT_NE(trouvee, 0u);
    EXPECT_TRUE(WinRencontre::Unite().AllerA(trouvee));
    EXPECT_TRUE(WinRencontre::ModifierPlaceRencontreCourante(place));
    EXPECT_TRUE(WinRencontre::ModifierEtatRencontreCourante(Pose));
    EXPECT_TRUE(WinRencontre::ModifierVoeuProfesseurRencontreCourante(voeuProf));
    EXPECT_TRUE(WinRencontre::ModifierVoeuEleveRencontreCourante(voeuEleve));
    return trouvee;
  }
  // Each line as its kind, the teacher's initial and its page ("1A1").
  std::vector<std::string> Lignes(const GP::TOptions& o, const GP::TMiseEnPage& mp) {
    TLignesGrilleProfesseur lignes(mp.Lignes);
    EXPECT_TRUE(GP::Remplir(lignes, GP::ProfesseursAImprimer(false, session_), o, mp, session_));
    std::vector<std::string> v;
    for (const TLigneGrilleProfesseur& l : lignes.Lignes()) {
      if (l.Genre == GP::Ligne_Vide) {
        v.emplace_back();
        continue;
      }
      const std::string nom = WinProfesseur::NomProfesseur(l.Professeur);
      v.push_back(std::to_string(l.Genre) + nom.substr(0, 1) + std::to_string(l.Page));
    }
    return v;
  }
  std::uint32_t alphaMartin_ = 0;
};

TEST_F(ImpGrilleRencontreProfesseur, EachPageOpensOnItsHeaderAndTheLegendEndsIt) {
  GP::TOptions o = GP::OptionsParDefaut();
  GP::TMiseEnPage mp;
  mp.Lignes = 9;
  mp.Desiderata = true;
  o.HeuresParPage = 1;  // 17:10-18:50 takes two pages
  o.AvecPlanningsVides = false;
  const std::vector<std::string> attendu = {
      // Alpha, page 1: header, title's room, body, blanks, legend and its 3 lines.
      "1A1", "", "", "2A1", "", "3A1", "", "", "",
      "1A2", "2A2", "", "", "", "3A2", "", "", "",
      "1B1", "", "", "2B1", "", "3B1", "", "", "",
      "1B2", "2B2", "", "", "", "3B2", "", "", ""};
  EXPECT_EQ(Lignes(o, mp), attendu);
  // The empty plannings: Charlie and Delta too.
  o.AvecPlanningsVides = true;
  EXPECT_EQ(Lignes(o, mp).size(), attendu.size() * 2);
}

TEST_F(ImpGrilleRencontreProfesseur, InListModeTheBodyIsFollowedByBlankLinesAndNoLegend) {
  GP::TOptions o = GP::OptionsParDefaut();
  o.Grille = false;
  o.AvecPlanningsVides = false;
  GP::TMiseEnPage mp;
  mp.Lignes = 4;  // one meeting on the first page, three on the next ones
  const std::vector<std::string> attendu = {"1A1", "", "", "2A1", "1A2", "2A2", "", "", "1B1", "", "", "2B1"};
  EXPECT_EQ(Lignes(o, mp), attendu);
  EXPECT_EQ(GP::RencontresPlacees(alpha_, session_, true).size(), 2u);
  EXPECT_EQ(GP::RencontresPlacees(charlie_, session_, true).size(), 0u);
}

TEST_F(ImpGrilleRencontreProfesseur, APageTooShortBuildsNothing) {
  GP::TOptions o = GP::OptionsParDefaut();
  GP::TMiseEnPage mp;
  mp.Lignes = 6;
  mp.Desiderata = true;
  TLignesGrilleProfesseur lignes(mp.Lignes);
  EXPECT_FALSE(GP::Remplir(lignes, GP::ProfesseursAImprimer(false, session_), o, mp, session_));
  EXPECT_TRUE(lignes.Vide());
}

TEST_F(ImpGrilleRencontreProfesseur, TheBoxesAndTheHeaderCarryTheMeetingsPeople) {
  EXPECT_EQ(GP::TexteEleve(alphaMartin_, false), WinEleve::NomPremierPrenomEleve(eleves_[0]));
  const std::vector<std::uint32_t> parents = WinLegendeGrilleRencontre::ResponsablesDeLaRencontre(alphaMartin_);
  ASSERT_EQ(parents.size(), 2u);
  const auto sansBlanc = [](std::string s) { return s.erase(0, s.find_first_not_of(' ')); };
  EXPECT_EQ(GP::TexteResponsables(alphaMartin_), sansBlanc(WinResponsable::CiviliteEtNomResponsable(parents[0])) +
                                                    ", " +
                                                    sansBlanc(WinResponsable::CiviliteEtNomResponsable(parents[1])));
  const GP::TTextesEntete alpha = GP::TextesEntete("M. Jean ALPHA", alpha_, session_);
  EXPECT_EQ(alpha.Pour, Traduction::Traduire("WinConstPour") + " M. Jean ALPHA");
  EXPECT_EQ(alpha.Salle, " - " + Traduction::Traduire("FicImpPlanningRencontreSalle") + " B12 ");
  // Delta is received in the default room, which has no name to print.
  EXPECT_EQ(GP::TextesEntete("Delta", delta_, session_).Salle, "");
}

class FicheGrilleRencontreProfesseur : public ImpGrilleRencontreProfesseur {
 protected:
  void SetUp() override {
    ImpGrilleRencontreProfesseur::SetUp();
    FicImpGrilleRencontreProfesseur::ModeGrille() = false;
  }
};

TEST_F(FicheGrilleRencontreProfesseur, TheFirstOpeningMakesBothRecordsInGridModeAndTheModesShareTheOptions) {
  {
    TFicheImpGrilleRencontreProfesseur f;
    EXPECT_TRUE(f.Options().Grille);
    EXPECT_TRUE(f.RBChoixImpGrille->isChecked());
    ASSERT_TRUE(ParametresImpression::Lire(GP::NumeroImpressionGrille).has_value());
    ASSERT_TRUE(ParametresImpression::Lire(GP::NumeroImpressionListe).has_value());
    EXPECT_EQ(f.Imprimante->NumeroImpression, static_cast<std::uint32_t>(GP::NumeroImpressionGrille));
    f.BoxNombreHeuresParPage->setCurrentIndex(2);
    f.BoxNombreHeuresParPageChange();
    f.CheckBoxClasseEleve->click();
    f.RBChoixImpListe->click();
    EXPECT_FALSE(f.Options().Grille);
    EXPECT_EQ(f.Imprimante->NumeroImpression, static_cast<std::uint32_t>(GP::NumeroImpressionListe));
    EXPECT_EQ(f.Options().HeuresParPage, 3);
    EXPECT_TRUE(f.Options().ClasseEleve);
    // No wishes in a list.
    EXPECT_FALSE(f.Options().Desiderata);
    EXPECT_TRUE(f.GroupBoxDisposition->isHidden());
  }
  // The next opening reads the list's record.
  TFicheImpGrilleRencontreProfesseur g;
  EXPECT_FALSE(g.Options().Grille);
  EXPECT_EQ(g.Options().HeuresParPage, 3);
  EXPECT_TRUE(g.Options().ClasseEleve);
  g.RBChoixImpGrille->click();
  EXPECT_TRUE(g.Options().Grille);
  EXPECT_EQ(g.Options().HeuresParPage, 3);
}

TEST_F(FicheGrilleRencontreProfesseur, TheGridsFirstPageShowsTheTeacherHisRoomHisMeetingsAndTheLegend) {
  TFicheImpGrilleRencontreProfesseur f;
  f.Imprimante->CocherExtraction(true);
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("grilles.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, 1));
  for (const std::string& attendu :
       {WinProfesseur::LibelleProfesseur(alpha_, 9), std::string("B12"), std::string("17h00"), std::string("18h00"),
        Traduction::Traduire("FicImpGrilleRencontreProfesseur15min"), Traduction::Traduire("FicImpGrilleRencontreProfesseurLegende"),
        Traduction::Traduire("FicImpGrilleRencontreProfesseurSouhaiteeParLeParent"),
        WinEleve::NomPremierPrenomEleve(eleves_[0]), GP::TexteResponsables(alphaMartin_)}) {
    SCOPED_TRACE(attendu);
    EXPECT_NE(t.find(attendu), std::string::npos) << t;
  }
  // A page a teacher, the empty plannings of Charlie and Delta with them.
  EXPECT_EQ(report.NombrePages, 4u);
  // Alpha's box at 17:15 in his wish's colour, the parents' corner.
  const std::string trace = report.EnregistrementPage(1);
  EXPECT_NE(trace.find("fond"), std::string::npos);
  EXPECT_NE(trace.find("coin"), std::string::npos) << trace;
  report.LibererBandes();
}

TEST_F(FicheGrilleRencontreProfesseur, APlanningOfSeveralPagesIsLabelledAndTheListPrintsEveryMeeting) {
  TFicheImpGrilleRencontreProfesseur f;
  f.BoxNombreHeuresParPage->setCurrentIndex(0);
  f.BoxNombreHeuresParPageChange();
  f.Imprimante->CocherExtraction(true);
  {
    TQRVCLReport report;
    ASSERT_TRUE(f.PreparerReport(report));
    DossierTemporaire dossier;
    const std::string pdf = dossier.fichier("heure.pdf");
    ASSERT_TRUE(report.EcrirePdf(pdf));
    EXPECT_EQ(report.NombrePages, 8u);
    const std::string libelle = DG::LibellePage(WinProfesseur::LibelleProfesseur(alpha_, 9), 2, 2);
    const std::string t = PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, 2));
    EXPECT_NE(t.find(libelle), std::string::npos) << t;
    // Alpha's second meeting, at 18:30, on his second page.
    EXPECT_NE(t.find("Vidal"), std::string::npos) << t;
    report.LibererBandes();
  }
  f.RBChoixImpListe->click();
  TQRVCLReport report;
  ASSERT_TRUE(f.PreparerReport(report));
  DossierTemporaire dossier;
  const std::string pdf = dossier.fichier("liste.pdf");
  ASSERT_TRUE(report.EcrirePdf(pdf));
  const std::string t = PagesDeCode::Utf8VersAnsi(TexteDePagePdf(pdf, 1));
  for (const std::string& attendu : {std::string("17h15 - 17h25"), std::string("18h30 - 18h40"), std::string("Vidal")}) {
    SCOPED_TRACE(attendu);
    EXPECT_NE(t.find(attendu), std::string::npos) << t;
  }
  report.LibererBandes();
}

TEST_F(FicheGrilleRencontreProfesseur, APageThatCannotHoldAPlanningIsRefusedWithTheSpaceMessage) {
  GP::TOptions o = GP::OptionsParDefaut();
  // A long introduction on a page of a few lines: no room for the body.
  o.Introduction = std::string(250, 'x') + " " + std::string(4, 'y');
  TQRVCLReport report;
  report.Portrait = false;
  report.MargeHaut = 80;
  report.MargeBas = 80;
  report.TaillePolice = 12;
  reponses_.Repondre(1);
  EXPECT_EQ(FicImpGrilleRencontreProfesseur::PreparerReport(report, o, {alpha_}, false), -1);
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 1u);
  EXPECT_EQ(reponses_.MessagesAffiches()[0].Texte,
            Traduction::Traduire("FicImpStructureMEFServicesEspaceImpressionInsuffisant"));
  EXPECT_LT(report.LignesParPage, 11u);
  // A page a little taller holds a list without the introduction.
  o.Grille = false;
  o.TexteIntroduction = false;
  TQRVCLReport liste;
  liste.Portrait = false;
  liste.MargeHaut = 60;
  liste.MargeBas = 60;
  liste.TaillePolice = 12;
  EXPECT_GT(FicImpGrilleRencontreProfesseur::PreparerReport(liste, o, {alpha_}, false), 0);
  EXPECT_GE(liste.LignesParPage, 4u);
}

TEST_F(FicheGrilleRencontreProfesseur, ABlackAndWhiteRunFillsTheBoxesWithTheGridsGreys) {
  GP::TOptions o = GP::OptionsParDefaut();
  TQRVCLReport report;
  report.Portrait = false;
  report.Couleur = false;
  const int lignes = FicImpGrilleRencontreProfesseur::PreparerReport(report, o, {alpha_}, false);
  ASSERT_GT(lignes, 0);
  // Made in colour, so that the greys print as they are.
  EXPECT_TRUE(report.Couleur);
  ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(lignes), true));
  const std::string trace = report.EnregistrementPage(1);
  // Martin's box: indispensable for the teacher (grey), wished by the
  // parents (the button face) in the corner.
  EXPECT_NE(trace.find("coin"), std::string::npos) << trace;
  EXPECT_NE(trace.find("#f0f0f0"), std::string::npos) << trace;
  EXPECT_NE(trace.find("#808080"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("#7eecaa"), std::string::npos) << trace;
  report.LibererBandes();
}

TEST_F(FicheGrilleRencontreProfesseur, TheFirstPagesOfAGridAndOfAListMatchTheirGoldenRecords) {
  for (const bool grille : {true, false}) {
    SCOPED_TRACE(grille);
    GP::TOptions o = GP::OptionsParDefaut();
    o.Grille = grille;
    o.ClasseEleve = true;
    TQRVCLReport report;
    report.Portrait = false;
    const int lignes = FicImpGrilleRencontreProfesseur::PreparerReport(report, o, {alpha_, bravo_}, false);
    ASSERT_GT(lignes, 0);
    ASSERT_TRUE(report.Preparer(static_cast<std::uint32_t>(lignes), true));
    EXPECT_EQ(report.NombrePages, 2u);
    ComparerAuTexteDore(report.EnregistrementPage(1),
                        grille ? "grille-rencontres-professeur.txt" : "liste-rencontres-professeur.txt");
    VerifierPdfDeListe(report);
    report.LibererBandes();
  }
}

TEST_F(FicheGrilleRencontreProfesseur, TheTeachersGridOfTheMeetingsOpensThePrint) {
  EXPECT_TRUE(WinImpression::Enregistre("RENC", "PROF", "ZEM"));
}

}  // namespace
}  // namespace zem::tests
