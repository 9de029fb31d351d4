// The courses of a timetable drawn into its grid and the texts under it, on
// the small school of the grids and the test printer, read from the
// destination's record: the sizes a block tries, a group too large drawn
// grey with its reference, a room's empty blocks, the week's label, the
// totals line, the groups' legend and the class's information.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "model/courses/WinFrequence.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinTauxOccupation.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinProfesseur.h"
#include "framework/Modules.h"
#include "print/PageBlocsDeTest.h"
#include "print/TrimestresDeTest.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinPonderation.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "generateur/Generateur.h"
#include "print/framework/ListeModulesPages.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/WinPrUtlTextes.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/WinPrZemBlocs.h"
#include "print/framework/WinPrZemTextes.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;
namespace Z = WinPrZem;

constexpr std::uint8_t AB = WinFrequence::SemaineAB;

// The small school drawn on the test printer with the timetable settings at
// their defaults, given back at the end.
struct PageCours : blocs::PageDessinee {
  PageCours() {
    Z::Initialiser();
    WinPParm::InitialiserParametresImpression(false);
    WinPParm::GenreImpressionCourant = 0;
    U::GenreImprime = U::GenreProfesseur;
  }
  ~PageCours() {
    WinPParm::InitialiserParametresImpression(true);
    WinPParm::GenreImpressionCourant = 0;
    Z::Valeurs = {};
    Z::Contenus = {};
    U::HauteurBandeau = 0;
    U::JoursImprimes = {};
    U::SansJoursNonOuvres = false;
    U::JoursMasques = 0;
    U::MargeGauche = U::MargeHaut = U::MargeDroite = U::MargeBas = 0;
    U::AvecDate = U::AvecNumeroPage = U::AvecDatesPeriode = false;
    U::ReductionParMoitie = true;
    U::AvecHorairesBlocs = false;
    U::TailleMinBloc = 0;
    ZemPrinter().SetOrientation(0);
  }
  static TypeParametresImpressionEmploiDuTemps& S() {
    return WinPParm::ParametresImpressionEmploiDuTemps;
  }
  // The timetable of the resource drawn whole: its start, blocks and texts.
  void Dessiner(std::uint8_t Genre, std::uint8_t Slot, std::uint32_t Ressource) {
    U::GenreImprime = Genre;
    WinPParm::GenreImpressionCourant = Slot;
    ASSERT_TRUE(Z::ChargerParametres());
    U::RessourceImprimee = static_cast<std::int32_t>(Ressource);
    lignes.clear();
    ASSERT_TRUE(Z::DebuterEmploiDuTemps(0, 0));
    lignes.clear();
    Z::DessinerCoursEtComplements(0, 0);
  }
  std::vector<std::string> Lignes(const std::string& debut) const {
    std::vector<std::string> r;
    for (const std::string& l : lignes)
      if (l.rfind(debut, 0) == 0) r.push_back(l);
    return r;
  }
  std::size_t Compter(const std::string& morceau) const {
    return static_cast<std::size_t>(std::count_if(lignes.begin(), lignes.end(), [&](const std::string& l) {
      return l.find(morceau) != std::string::npos;
    }));
  }
};

TEST(WinPrZemBlocs, TheSizesABlockTriesWithAndWithoutSpeed) {
  EXPECT_EQ(Z::TaillesEssayees(20, 4, true), (std::vector<std::int32_t>{20, 12, 8, 6, 5, 4}));
  EXPECT_EQ(Z::TaillesEssayees(20, 4, false),
            (std::vector<std::int32_t>{20, 18, 16, 14, 12, 10, 8, 6, 4}));
  // An odd distance ends one above the minimum, then at it.
  EXPECT_EQ(Z::TaillesEssayees(9, 4, false), (std::vector<std::int32_t>{9, 7, 5, 4}));
  EXPECT_EQ(Z::TaillesEssayees(4, 4, true), std::vector<std::int32_t>{4});
}

TEST(WinPrZemBlocs, AGroupOfTwentyOneCoursesIsOneGreyBlockWithItsReference) {
  struct Cas {
    const char* nom;
    int x;
    bool renvois;
    const char* texte;
  };
  const Cas cas[] = {
      {"one timetable a sheet with references", 1, true, "\"(1)\""},
      {"two a sheet", 2, false, "\"...\""},
      {"without references", 1, false, "\"...\""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    PageCours p;
    for (int i = 0; i < 21; ++i)
      p.Cours(p.Francais, 2, AB, {{U::GenreProfesseur, p.Dupont}}, 0 * blocs::P + 4);
    PageCours::S().NombreX[0] = c.x;
    PageCours::S().Renvois[0] = c.renvois ? 1 : 0;
    p.Dessiner(U::GenreProfesseur, 0, p.Dupont);
    // One rectangle, light grey under the coloured background choice.
    EXPECT_EQ(p.Compter("FillRect"), 1u);
    EXPECT_EQ(p.Compter("pinceau=E1E1E1"), 1u);
    EXPECT_EQ(p.Compter(c.texte), 1u);
    EXPECT_EQ(Z::ListeRenvoisAImprimer(), c.renvois);
    // Every course recorded under the one number.
    ASSERT_NE(U::TableLignesCours, nullptr);
    EXPECT_EQ(Xi::NombreArticles(U::TableLignesCours), 21u);
    EXPECT_EQ(U::NumeroRenvoi, 1);
    // The list follows on a page of its own only with references taken on
    // a sheet of one timetable: the group's number once, its courses after.
    p.lignes.clear();
    std::int32_t page = 0;
    EXPECT_EQ(Z::ImprimerListeRenvoisApresPage(page, true), c.renvois);
    EXPECT_EQ(p.Compter("\"(1)  :"), c.renvois ? 1u : 0u);
  }
}

TEST(WinPrZemBlocs, TwentyCoursesStillStandSideBySide) {
  PageCours p;
  for (int i = 0; i < 20; ++i)
    p.Cours(p.Francais, 2, AB, {{U::GenreProfesseur, p.Dupont}}, 0 * blocs::P + 4);
  p.Dessiner(U::GenreProfesseur, 0, p.Dupont);
  EXPECT_EQ(p.Compter("FillRect"), 20u);
  EXPECT_EQ(p.Compter("pinceau=E1E1E1"), 0u);
}

TEST(WinPrZemBlocs, ARoomWithEveryContentLeftOutHasEmptyYellowBlocks) {
  PageCours p;
  p.Cours(p.Francais, 2, AB, {{U::GenreProfesseur, p.Dupont}, {U::GenreClasse, p.c6A},
                              {U::GenreSalle, p.s101}},
          1 * blocs::P + 4);
  auto& s = PageCours::S();
  for (TOctetsGenres* f : {&s.SansSalleProf, &s.SansSalleClasse, &s.SansSalleMatiere,
                           &s.SansSallePond, &s.SansSalleAlt, &s.SansSalleSite,
                           &s.SansSalleLibelleCours})
    (*f)[3] = 1;
  s.FondCouleur[3] = 0;
  s.SansCouleur[3] = 1;
  p.Dessiner(U::GenreSalle, 3, p.s101);
  EXPECT_TRUE(Z::Contenus.BlocsVides);
  EXPECT_EQ(p.Compter("FillRect"), 1u);
  // Red 255, green 255, blue 15, as the record writes it (RRGGBB).
  EXPECT_EQ(p.Compter("pinceau=FFFF0F"), 1u);
  EXPECT_TRUE(p.Lignes("TextOut").empty());
  // With the subject kept, the block writes it on a white background.
  s.SansSalleMatiere[3] = 0;
  p.Dessiner(U::GenreSalle, 3, p.s101);
  EXPECT_EQ(p.Compter("pinceau=FFFFFF"), 1u);
  EXPECT_EQ(p.Compter("\"FRA\""), 1u);
}

TEST(WinPrZemBlocs, ABlockOfOneWeekNamesItsWeek) {
  PageCours p;
  TypeInfosBase& base = WinPreference::InfosBaseCourante();
  const ShortString<10> avant = base.NomSemaineA;
  base.NomSemaineA = "Sem.A";
  p.Cours(p.Francais, 4, WinFrequence::SemaineA, {{U::GenreProfesseur, p.Dupont}},
          0 * blocs::P + 4);
  p.Dessiner(U::GenreProfesseur, 0, p.Dupont);
  EXPECT_EQ(p.Compter("\" Sem.A \""), 1u);
  base.NomSemaineA = avant;
}

TEST(WinPrZemBlocs, AnActualisedBlocksColoursAndBandFollowItsMark) {
  PageCours p;
  U::CreerBlocsJour();
  U::TBlocJour b{};
  b.Genre = 2;
  b.Couleur = 0x804020;
  b.TexteMarque = "Absent";
  b.Alternance = 2;
  *U::TableBlocsJour = b;
  ASSERT_TRUE(Xi::Inserer(U::TableBlocsJour));
  TZemPrinterCanvas& toile = ZemPrinter().GetCanvas();
  struct Cas {
    const char* nom;
    std::uint8_t couleurs, genre;
    std::uint32_t fond, texte, bandeau;
  };
  const Cas cas[] = {
      {"coloured background: the mark's colour, white text on it", 1, 2, 0x804020, 0xFFFFFF,
       0x0000FF},
      {"coloured text: red for an absence", 3, 2, 0xFFFFFF, 0x0000FF, 0x0000FF},
      {"coloured text: the block's colour for a study hall", 3, 5, 0xFFFFFF, 0x804020, 0xFF0000},
      {"no colour: white, black, the band black", 2, 2, 0xFFFFFF, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Z::Valeurs.Couleurs = c.couleurs;
    U::TableBlocsJour->Genre = c.genre;
    Xi::Modifier(U::TableBlocsJour);
    Z::ColorerBlocActualise();
    EXPECT_EQ(toile.BrushColor, c.fond);
    EXPECT_EQ(toile.FontColor, c.texte);
    toile.FontColor = 0;
    p.lignes.clear();
    Z::EcrireTexteActualise(100, 2000, 100, 400);
    const std::vector<std::string> t = p.Lignes("TextOut");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find("\"Absent\""), std::string::npos);
    char police[16];
    std::snprintf(police, sizeof police, "police=%02X%02X%02X", c.bandeau & 0xFF,
                  (c.bandeau >> 8) & 0xFF, (c.bandeau >> 16) & 0xFF);
    EXPECT_NE(t[0].find(police), std::string::npos) << t[0];
  }
  // A band wider than the block is shortened with ".".
  p.lignes.clear();
  Z::EcrireTexteActualise(100, 100 + ZemCanvasDestination().TextWidth("Abs."), 100, 400);
  EXPECT_EQ(p.Compter("\"Abs.\""), 1u);
  Z::Valeurs = {};
}

TEST(WinPrZemBlocs, ABlockWritesItsTimesInBoxesWhenTheSettingsAskForThem) {
  for (const bool avec : {true, false}) {
    SCOPED_TRACE(avec ? "times in the blocks" : "times on the axis only");
    PageCours p;
    // The small school's times of places 4 to 6.
    auto& donnees = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    ASSERT_GT(donnees.Horaires1.size(), 6u);
    ASSERT_GT(donnees.Horaires2.size(), 6u);
    donnees.Horaires1[4].Heure = "10h00";
    donnees.Horaires2[5].Heure = "10h55";
    donnees.Horaires1[6].Heure = "11h00";
    const std::string debut = "10h00", fin = "10h55";
    p.Cours(p.Francais, 2, AB, {{U::GenreProfesseur, p.Dupont}}, 0 * blocs::P + 4);
    PageCours::S().HoraireDansCours[0] = avec ? 1 : 0;
    p.Dessiner(U::GenreProfesseur, 0, p.Dupont);
    // The axis then shows only the day's bounds: the labels of places 4
    // and 5 come from the block alone.
    EXPECT_EQ(p.Compter("\"" + debut + "\""), avec ? 1u : 0u);
    EXPECT_EQ(p.Compter("\"" + fin + "\""), avec ? 1u : 0u);
  }
}

TEST(WinPrZemBlocs, ABlockOfPartOfTheYearNamesItsPeriods) {
  periodes::Trimestres p;
  blocs::EtatPageBlocs etat;
  InstallerImprimantesDeTest();
  U::Initialiser();
  Z::Initialiser();
  // A course of 6A over its first two terms only.
  const TypeDomaineHebdomadaire t12 = WinPeriode::DomaineDeLaPeriode(p.trimestres[0]) +
                                      WinPeriode::DomaineDeLaPeriode(p.trimestres[1]);
  ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, p.Francais,
                                   WinPonderation::NumeroPonderationParDefaut()));
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  ASSERT_TRUE(generateur::CompleterNouveauCours(2, p.calendrier));
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(cours, p.c6A, U::GenreClasse, t12));
  ASSERT_TRUE(WinCours::AllerAuCours(cours));
  ASSERT_TRUE(WinCours::ModifierDomaineCoursCourant(t12));
  U::GenreImprime = U::GenreClasse;
  U::RessourceImprimee = static_cast<std::int32_t>(p.c6A);
  ASSERT_TRUE(WinClasse::AllerALaClasse(p.c6A));
  U::RemplirPeriodesImprimees(U::GenreClasse, p.c6A);
  ASSERT_GT(U::NombrePeriodesImprimees(), 1u);
  Z::Valeurs.QueAnneeComplete = Z::Valeurs.UneGrilleParPeriode = false;
  const std::string noms = WinPeriode::LibellePeriode(p.trimestres[0]) + "  " +
                           WinPeriode::LibellePeriode(p.trimestres[1]);
  EXPECT_EQ(Z::TextePeriodesDuCours(cours, false), noms);
  ASSERT_TRUE(WinPeriode::Unite().AllerA(p.trimestres[0]));
  const std::string abreviation = WinPeriode::AbreviationPeriodeCourante();
  EXPECT_EQ(Z::TextePeriodesDuCours(cours, true).rfind(abreviation + "  ", 0), 0u);
  // Not written when the print keeps the whole year's courses only, or
  // gives each period its grid.
  Z::Valeurs.QueAnneeComplete = true;
  EXPECT_EQ(Z::TextePeriodesDuCours(cours, false), "");
  Z::Valeurs.QueAnneeComplete = false;
  Z::Valeurs.UneGrilleParPeriode = true;
  EXPECT_EQ(Z::TextePeriodesDuCours(cours, false), "");
  Z::Valeurs = {};
}

TEST(WinPrZemBlocs, TheTotalsLineWritesWhatTheSettingsKeep) {
  PageCours p;
  p.Cours(p.Francais, 4, AB, {{U::GenreProfesseur, p.Dupont}}, 0 * blocs::P + 4);
  ASSERT_TRUE(Z::ChargerParametres());
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  const std::string occupation =
      WinTauxOccupation::TexteOccupation(TGenreRessource::Professeur, p.Dupont);
  Z::Valeurs.SansDuree = false;
  Z::Valeurs.SansAHE = Z::Valeurs.SansHSA = true;
  EXPECT_EQ(Z::TexteTotaux(), "Durée des cours : " + occupation + ".");
  Z::Valeurs.SansAHE = false;
  const std::string t = Z::TexteTotaux();
  EXPECT_EQ(t.rfind("Durée des cours : " + occupation + ";  AHE : ", 0), 0u) << t;
  EXPECT_NE(t.find(";  Décharge : "), std::string::npos) << t;
  Z::Valeurs.SansDuree = Z::Valeurs.SansAHE = Z::Valeurs.SansHSA = true;
  EXPECT_EQ(Z::TexteTotaux(), "");
}

TEST(WinPrZemBlocs, TheGroupsLegendTakesColumnsAndASecondLineButNeverAThird) {
  PageCours p;
  // Three groups of two classes, each in a course of Dupont.
  std::vector<std::uint32_t> classes;
  for (const char* nom : {"4A", "4B", "4C", "4D", "4E", "4F"}) {
    ASSERT_TRUE(WinClasse::CreerClasse(nom));
    classes.push_back(WinClasse::Unite().NumeroCourant());
  }
  for (int g = 0; g < 3; ++g) {
    ASSERT_TRUE(WinGroupe::CreerGroupe("G" + std::to_string(g + 1)));
    const std::uint32_t groupe = WinGroupe::Unite().NumeroCourant();
    for (int k = 0; k < 2; ++k)
      ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(
          groupe, classes[static_cast<std::size_t>(2 * g + k)], U::GenreClasse));
    p.Cours(p.Francais, 2, AB, {{U::GenreProfesseur, p.Dupont}, {U::GenreGroupe, groupe}},
            g * blocs::P + 4);
  }
  // A course not placed brings no group.
  p.Cours(p.Maths, 2, AB, {{U::GenreProfesseur, p.Dupont}, {U::GenreGroupe, p.groupe}});
  ASSERT_TRUE(Z::ChargerParametres());
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  const std::vector<Z::TEntreeLegende> e = Z::EntreesLegende(p.Dupont, U::LargeurEmploiDuTemps);
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].Nom, "G1 :");
  EXPECT_EQ(e[0].Ligne1, "  4A[0]  4B[0]");
  EXPECT_TRUE(e[0].Ligne2.empty());
  EXPECT_EQ(Z::LignesLegendeGroupes(U::GenreProfesseur), 1);
  EXPECT_GE(Z::ColonnesLegendeGroupes(), 3);
  // Narrow: the second class goes to the second line.
  const std::int32_t etroit = ZemCanvasDestination().TextWidth("  4A[0]") + 1;
  const std::vector<Z::TEntreeLegende> n = Z::EntreesLegende(p.Dupont, etroit);
  EXPECT_EQ(n[0].Ligne1, "  4A[0]");
  EXPECT_EQ(n[0].Ligne2, "  4B[0]");
  // Drawn: each group's name in bold and its classes after it.
  Z::Valeurs.SansCompoDesGroupes = false;
  p.lignes.clear();
  Z::EcrireLegendeGroupes(U::GenreProfesseur, p.Dupont, U::YBas, 10);
  for (const char* t : {"\"G1 :\"", "\"  4A[0]  4B[0]\"", "\"G3 :\""}) EXPECT_EQ(p.Compter(t), 1u) << t;
  // The replacement legend after it: its title, and a square of each
  // priority taken in its colour (written RRGGBB) before its name.
  Z::Valeurs.LegendeRemplacement = Z::Valeurs.Priorite1 = true;
  p.lignes.clear();
  Z::EcrireLegendeGroupes(U::GenreProfesseur, p.Dupont, U::YBas, 10);
  EXPECT_EQ(p.Compter("\"Plages de remplacement :\""), 1u);
  EXPECT_EQ(p.Compter("\"Priorité 1\""), 1u);
  EXPECT_EQ(p.Compter("\"Priorité 2\""), 0u);
  EXPECT_EQ(p.Compter("pinceau=FC89F3"), 1u);
  // The room the texts need: the legend's line, one line, the replacement
  // legend's.
  const std::int32_t ligne = Z::TailleDeuxTiers() * 10 / 9;
  EXPECT_EQ(Z::HauteurLegendeGroupes({p.Dupont}), 3 * ligne);
  Z::Valeurs.LegendeRemplacement = Z::Valeurs.Priorite1 = false;
  EXPECT_EQ(Z::HauteurLegendeGroupes({p.Dupont, p.Martin}), 2 * ligne);
  // Left out with the classes, or by the settings.
  Z::Valeurs.SansCompoDesGroupes = true;
  p.lignes.clear();
  Z::EcrireLegendeGroupes(U::GenreProfesseur, p.Dupont, U::YBas, 10);
  EXPECT_TRUE(p.Lignes("TextOut").empty());
}

TEST(WinPrZemBlocs, AClassWritesItsInformationUnderTheGridOnlyWhenItHasOne) {
  PageCours p;
  p.Cours(p.Francais, 2, AB, {{U::GenreProfesseur, p.Dupont}, {U::GenreClasse, p.c6A}},
          0 * blocs::P + 4);
  auto& s = PageCours::S();
  s.Infos[2] = 1;
  s.SansClassePedaProf[2] = 1;
  p.Dessiner(U::GenreClasse, 2, p.c6A);
  const std::size_t sans = p.Lignes("TextOut").size();
  ASSERT_TRUE(WinClasse::Unite().AllerA(p.c6A));
  ASSERT_TRUE(WinClasse::ModifierInfosClasseCourante("Sortie au musée"));
  p.Dessiner(U::GenreClasse, 2, p.c6A);
  EXPECT_EQ(p.Lignes("TextOut").size(), sans + 1);
  EXPECT_EQ(p.Compter("\"Sortie au musée\""), 1u);
  // Without the choice, nothing.
  s.Infos[2] = 0;
  p.Dessiner(U::GenreClasse, 2, p.c6A);
  EXPECT_EQ(p.Compter("\"Sortie au musée\""), 0u);
  // A teaching team too long for the page is only marked: the teacher's
  // name is the one his block writes.
  p.Dessiner(U::GenreClasse, 2, p.c6A);
  const std::size_t dansLesBlocs = p.Compter("\"Dupont\"");
  s.SansClassePedaProf[2] = 0;
  Z::Valeurs.HauteurEquipe = 1 << 20;
  p.Dessiner(U::GenreClasse, 2, p.c6A);
  EXPECT_EQ(p.Compter("\"...\""), 1u);
  EXPECT_EQ(p.Compter("\"Dupont\""), dansLesBlocs);
  Z::Valeurs.HauteurEquipe = 0;
  p.Dessiner(U::GenreClasse, 2, p.c6A);
  EXPECT_EQ(p.Compter("\"...\""), 0u);
}

TEST(WinPrZemBlocs, ATeachersInformationFollowsHisLegend) {
  PageCours p;
  p.Cours(p.Francais, 2, AB, {{U::GenreProfesseur, p.Dupont}}, 0 * blocs::P + 4);
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(p.Dupont));
  ASSERT_TRUE(WinProfesseur::ModifierInfosProfesseurCourant("Réunion le lundi"));
  ASSERT_TRUE(Z::ChargerParametres());
  U::RessourceImprimee = static_cast<std::int32_t>(p.Dupont);
  for (const bool infos : {true, false}) {
    Z::Valeurs.Infos = infos;
    p.lignes.clear();
    Z::EcrireLegendeGroupes(U::GenreProfesseur, p.Dupont, U::YBas, 10);
    EXPECT_EQ(p.Compter("\"Réunion le lundi\""), infos ? 1u : 0u);
    // Two lines of room for it instead of one.
    EXPECT_EQ(Z::HauteurLegendeGroupes({p.Dupont}), (infos ? 2 : 1) * (Z::TailleDeuxTiers() * 10 / 9));
  }
}

TEST(WinPrZemBlocs, ThePrintUnitsStartInTheirOrderAndFromKnownChoices) {
  std::vector<std::string> noms;
  for (const Modules::TModule& m : ModulesPages()) noms.emplace_back(m.Nom);
  EXPECT_EQ(noms, (std::vector<std::string>{"WinPrUt2", "WinPrUtl", "WinPrLSp", "WinPrZem",
                                            "FicPParm", "ParametresPlannings", "ParametresClassesLibres",
                                            "ParametresConseilsPlannings", "ParametresPlanningsParticuliers",
                                            "ParametresImpressionAnciens"}));
  Z::Initialiser();
  ASSERT_NE(Z::TamponEmploiDuTemps, nullptr);
  EXPECT_TRUE(Z::TamponEmploiDuTemps->Groupes.empty());
  const Z::TValeursEmploiDuTemps& v = Z::Valeurs;
  EXPECT_TRUE(v.Vitesse && v.HoraireSurGrille && v.Infos && v.Renvois && v.QueAnneeComplete &&
              v.SansClasseProfPrincipal && v.SansProfLeurs && v.SansClassePedaProf);
  EXPECT_FALSE(v.ZoneUtile || v.Quadrillage || v.SansHSA || v.SansDuree || v.SansAHE ||
               v.MemeGrilleSurPage || v.LegendeRemplacement || v.Priorite1 || v.Priorite2);
  EXPECT_EQ(v.DiviseurCellule, 10);
  EXPECT_EQ(Z::Contenus, Z::TContenusBlocs{});
  Z::Valeurs = {};
}

}  // namespace
}  // namespace zem::tests
