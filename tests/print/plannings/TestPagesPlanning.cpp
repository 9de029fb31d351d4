// The plannings of the generated collège drawn to a PDF: a teachers' planning
// of one day, 12 teachers a grid, read back (the day, the teachers' names
// and their subjects), its pages counted as the blocks fill; a disciplinary
// pole's planning (its title, its teachers only); the absence planning of a
// class losing courses (the day and its date, the class and its head count,
// the lost courses only); refusals before anything is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/Garde.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "print/ImprimantesDeTest.h"
#include "print/PdfDeListe.h"
#include "print/plannings/PdfDePlanning.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/vclprint.h"
#include "print/plannings/ParametresPlanningsPole.h"
#include "print/plannings/WinPrPla.h"
#include "print/plannings/WinPrSp1.h"
#include "features/absences/WinAbsen.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/NetBase.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "tests/generateur/Generateur.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace PU = WinPrUtl;
namespace PP = ParametresPlannings;

struct CollegePlanning {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
};

class PagesPlanning : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(2026, generateur::College(), college->g, &erreur)) << erreur;
    WinEffectif::CalculerEffectifs();
    vclprint::Finaliser();
    vclprint::Initialiser();
    ZemPrinter().GetPrinterIndex();
    PU::Initialiser();
    WinPrZem::Initialiser();
    PP::InitialiserParametresPlannings(false);
    PP::GenrePlanning = 0;
    services = PU::Services;
    choix = PU::ChoixRessourcesImprimees;
    PU::ChoixRessourcesImprimees = 2;
  }
  void TearDown() override {
    ZemCanvasDestination().SetSurImprimante(false);
    PP::InitialiserParametresPlannings(true);
    PU::Services = services;
    PU::ChoixRessourcesImprimees = choix;
    WinPrZem::Valeurs = {};
    PU::GenreImprime = PU::GenreProfesseur;
    PU::RessourceImprimee = 0;
    ZemPrinter().SetOrientation(0);
    InstallerImprimantesDeTest();
  }
  std::unique_ptr<CollegePlanning> college = std::make_unique<CollegePlanning>();
  PU::TServicesWinPrUtl services;
  std::uint8_t choix = 0;

  // The teachers' list as its window gives it for the print.
  void ListeProfesseurs(const std::vector<std::uint32_t>& profs) {
    PU::Services.InitialiserListeProfesseurs = [profs](std::uint16_t) {
      std::vector<PU::TLigneListeImprimee> l;
      for (std::uint32_t p : profs) l.push_back({p, PU::GenreProfesseur, 0});
      return l;
    };
  }

  // The run written to a PDF; its text, and its pages.
  static std::string Pdf(int& pages, const std::function<void()>& run = [] { WinPrPla::ExecuterImpression(); }) {
    return PlanningEnPdf(pages, run, "ZEM_COPIE_PDF_PLANNING");
  }

  // The first class with at least n teaching courses placed on the second
  // day of the week (index 1), those courses and their numbers; class 0
  // when none has so many.
  struct CoursDeClasse {
    std::uint32_t Classe = 0;
    std::vector<TCours> Cours;
    std::vector<std::uint32_t> Numeros;
  };
  CoursDeClasse CoursDuMardi(std::size_t n) const {
    const std::int32_t P = PU::PlacesDuJour();
    CoursDeClasse r;
    for (std::uint32_t c : college->g.Classes) {
      r.Cours.clear();
      r.Numeros.clear();
      WinRelationCoursRessource::ParcourirCoursDeRessource(
          PU::GenreClasse, c, WinCours::Enseignement,
          [&](void*) {
            TCours k{};
            const std::uint32_t numero = WinCours::Unite().NumeroCourant();
            if (WinCours::Unite().CopierArticle(numero, &k) && WinCours::EstPlace(k.Etat) &&
                k.Place >= 0 && k.Place / P == 1 && k.Parente != WinCours::CoursFils &&
                WinMatiere::Unite().Vue().Si(k.Matiere)) {
              r.Cours.push_back(k);
              r.Numeros.push_back(numero);
            }
            return false;
          },
          nullptr, false, false, false, WinDomaine::SemainesSelectionnees);
      if (r.Cours.size() >= n) {
        r.Classe = c;
        return r;
      }
    }
    return {};
  }

  // The absence planning's entries of a class losing the given courses.
  static std::vector<TEntreePlanningAbsences> EntreesPerdues(const CoursDeClasse& k,
                                                             std::size_t n) {
    const std::int32_t P = PU::PlacesDuJour();
    const std::string nom = WinClasse::Unite().Vue().Si(k.Classe)->Nom.str();
    std::vector<TEntreePlanningAbsences> entrees;
    for (std::size_t i = 0; i < n && i < k.Cours.size(); ++i) {
      TEntreePlanningAbsences e;
      e.Classe = e.Ressource = k.Classe;
      e.NomClasse = e.NomRessource = nom;
      e.Cours = k.Numeros[i];
      e.PlaceDebut = k.Cours[i].Place % P;
      e.PlaceFin = e.PlaceDebut + k.Cours[i].Duree - 1;
      entrees.push_back(e);
    }
    return entrees;
  }

  // The codes of the subjects of the teacher's courses placed on the first
  // worked day, as the boxes write them.
  static std::vector<std::string> MatieresDuLundi(std::uint32_t prof) {
    const std::int32_t P = PU::PlacesDuJour();
    std::vector<std::string> r;
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        PU::GenreProfesseur, prof, WinCours::Enseignement,
        [&](void*) {
          TCours c{};
          const std::uint32_t n = WinCours::Unite().NumeroCourant();
          if (WinCours::Unite().CopierArticle(n, &c) && WinCours::EstPlace(c.Etat) &&
              c.Place >= 0 && c.Place / P == 0 && c.Parente != WinCours::CoursFils)
            if (const TMatiere* m = WinMatiere::Unite().Vue().Si(c.Matiere))
              r.push_back(m->Code.str());
          return false;
        },
        nullptr, false, false, false, WinDomaine::SemainesSelectionnees);
    return r;
  }
};

TEST_F(PagesPlanning, ThirteenTeachersOfADayTwelveAGridFillTwoPages) {
  std::vector<std::uint32_t> profs;
  for (std::uint32_t p : college->g.Professeurs) {
    if (profs.size() == 13) break;
    if (!MatieresDuLundi(p).empty()) profs.push_back(p);
  }
  ASSERT_EQ(profs.size(), 13u);
  ListeProfesseurs(profs);
  TypeParametresPlannings& s = PP::Parametres;
  s.HeuresEnAbscisse[0] = 1;
  s.RessourcesParGrille[0] = 12;
  s.Commentaire[0].Assigner("Semaine test");
  int pages = 0;
  const std::string texte = Pdf(pages);
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(WinPrPla::PagesImprimees, 2);
  EXPECT_NE(texte.find("LUNDI"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Semaine test"), std::string::npos) << texte;
  for (std::uint32_t p : {profs.front(), profs.back()}) {
    const TProfesseur* t = WinProfesseur::Unite().Vue().Si(p);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(texte.find(PagesDeCode::AnsiVersUtf8(t->Nom.str())), std::string::npos)
        << t->Nom.str() << "\n" << texte;
  }
  const std::vector<std::string> matieres = MatieresDuLundi(profs.front());
  bool trouvee = false;
  for (const std::string& m : matieres)
    trouvee = trouvee || texte.find(PagesDeCode::AnsiVersUtf8(m)) != std::string::npos;
  EXPECT_TRUE(trouvee) << matieres.front() << "\n" << texte;
}

std::string NomUtf8(std::uint32_t prof) {
  const TProfesseur* t = WinProfesseur::Unite().Vue().Si(prof);
  return t ? PagesDeCode::AnsiVersUtf8(t->Nom.str()) : std::string();
}

TEST_F(PagesPlanning, APolesPlanningNamesThePoleAndItsCoordinatorOverItsTeachersOnly) {
  namespace PD = WinPoleDisciplinaire;
  // Four teachers of distinct names with courses on the first day; the last
  // stays out of the pole.
  std::vector<std::uint32_t> profs;
  for (std::uint32_t p : college->g.Professeurs) {
    if (profs.size() == 4) break;
    bool distinct = !MatieresDuLundi(p).empty() && !NomUtf8(p).empty();
    for (std::uint32_t q : profs)
      distinct = distinct && NomUtf8(q).find(NomUtf8(p)) == std::string::npos &&
                 NomUtf8(p).find(NomUtf8(q)) == std::string::npos;
    if (distinct) profs.push_back(p);
  }
  ASSERT_EQ(profs.size(), 4u);
  ASSERT_TRUE(PD::CreerPoleDisciplinaire("Langues"));
  const std::uint32_t pole = PD::Unite().NumeroCourant();
  for (std::size_t i = 0; i < 3; ++i)
    ASSERT_TRUE(WinRelationProfPoleDisciplinaire::CreerRelationProfPole(profs[i], pole));
  ASSERT_TRUE(PD::ModifierCoordinateurPoleDisciplinaire(pole, profs[1]));
  TGarde<bool> planningPole(WinPrPla::PlanningPole, true);
  TGarde<std::uint32_t> imprime(WinPrPla::PoleImprime, pole);
  const std::string titre = "Langues - Coordinateur " + NomUtf8(profs[1]);
  struct Cas {
    const char* Nom;
    bool UnJourParPage;
    std::string Titre;
    int Pages;
  };
  // The pole defaults: every worked day on one page, in one grid, the
  // places across; or a day a page, the day's name first.
  int ouvres = 0;
  for (std::uint8_t j : WinPreference::InfosBaseCourante().JoursOuvres) ouvres += j != 0;
  const Cas cas[] = {{"tous les jours", false, titre, 1},
                     {"un jour par page", true, "LUNDI - " + titre, ouvres}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ParametresPlanningsPole::ParametresParDefaut(false);
    ParametresPlanningsPole::AppliquerParametres();
    PP::Parametres.TousJoursSurUnePage[0] = c.UnJourParPage ? 0 : 1;
    int pages = 0;
    const std::string texte = Pdf(pages);
    EXPECT_EQ(pages, c.Pages);
    EXPECT_NE(texte.find(c.Titre), std::string::npos) << texte;
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_NE(texte.find(NomUtf8(profs[i])), std::string::npos) << NomUtf8(profs[i]) << "\n" << texte;
    EXPECT_EQ(texte.find(NomUtf8(profs[3])), std::string::npos) << NomUtf8(profs[3]) << "\n" << texte;
  }
  ParametresPlanningsPole::ParametresParDefaut(true);
}

TEST_F(PagesPlanning, APoleWithoutTeachersSaysSoAndDrawsNothing) {
  ASSERT_TRUE(WinPoleDisciplinaire::CreerPoleDisciplinaire("Vide"));
  TGarde<bool> planningPole(WinPrPla::PlanningPole, true);
  TGarde<std::uint32_t> imprime(WinPrPla::PoleImprime, WinPoleDisciplinaire::Unite().NumeroCourant());
  // Teachers listed by the display do not count.
  ListeProfesseurs({college->g.Professeurs.front()});
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  WinPrPla::ImprimerPlannings();
  EXPECT_EQ(WinPrPla::PagesImprimees, 0);
  ASSERT_EQ(reponses.Messages().size(), 1u);
  EXPECT_EQ(reponses.Messages().front().Texte, Traduction::Traduire("WinImpressionAucuneDonneeAImprimer"));
  EXPECT_EQ(reponses.Messages().front().Titre, Traduction::Traduire("WinImpressionImpressionImpossible"));
}

TEST_F(PagesPlanning, TheAbsencePlanningTitlesTheShownDayAndDrawsTheLostCoursesOnly) {
  // A class with three courses placed on the second day of the week (index
  // 1): the first two are lost, the third is held.
  const CoursDeClasse k = CoursDuMardi(3);
  const std::uint32_t classe = k.Classe;
  const std::vector<TCours>& cours = k.Cours;
  ASSERT_NE(classe, 0u);
  const auto code = [](const TCours& c) {
    return PagesDeCode::AnsiVersUtf8(WinMatiere::Unite().Vue().Si(c.Matiere)->Code.str());
  };
  // The lost subjects must tell apart from the held one.
  if (code(cours[2]) == code(cours[0]) || code(cours[2]) == code(cours[1])) GTEST_SKIP();
  const std::string nom = WinClasse::Unite().Vue().Si(classe)->Nom.str();
  const std::vector<TEntreePlanningAbsences> entrees = EntreesPerdues(k, 2);
  // The first day of the week not worked: the first worked day is the
  // second of the week, whose date the title gives (1 September 2025, the
  // second week shown: 9 September).
  TypeInfosBase& b = WinPreference::InfosBaseCourante();
  TGarde<std::uint8_t> lundi(b.JoursOuvres[0], 0);
  TGarde<TDateTime> debut(b.DateDebutAnnee, 45901.0);
  TypeDomaineHebdomadaire semaines{};
  semaines.Inclure(2);
  TGarde<TypeDomaineHebdomadaire> montrees(WinAbsen::SemainesPlanningAbsences, semaines);
  ParametresPlanningAbsences::ParametresParDefaut(false);
  int pages = 0;
  const std::string texte = Pdf(pages, [&] { WinPrSp1::Imprimer(entrees, 0, true); });
  EXPECT_EQ(pages, 1);
  EXPECT_NE(texte.find("Cours n'ayant pas lieu le MARDI 09/09/2025"), std::string::npos) << texte;
  EXPECT_NE(texte.find(PagesDeCode::AnsiVersUtf8(nom) + " ("), std::string::npos) << texte;
  EXPECT_NE(texte.find(code(cours[0])), std::string::npos) << texte;
  EXPECT_EQ(texte.find(code(cours[2])), std::string::npos) << texte;
  // The four contents of the classes hidden: the boxes hold no text.
  TypeParametresPlanningAbsences& a = ParametresPlanningAbsences::Parametres;
  a.SansClasseProf = a.SansClasseGroupeOuPartie = a.SansClasseSalle = a.SansClasseMatiere = 1;
  const std::string vide = Pdf(pages, [&] { WinPrSp1::Imprimer(entrees, 0, true); });
  EXPECT_NE(vide.find(PagesDeCode::AnsiVersUtf8(nom) + " ("), std::string::npos) << vide;
  EXPECT_EQ(vide.find(code(cours[0])), std::string::npos) << vide;
  ParametresPlanningAbsences::Parametres = {};
}

TEST_F(PagesPlanning, TheAbsencePlanningFillsBoxesWithNothingWrittenInTheGreyBackgroundsColour) {
  const CoursDeClasse k = CoursDuMardi(2);
  ASSERT_NE(k.Classe, 0u);
  const std::vector<TEntreePlanningAbsences> entrees = EntreesPerdues(k, 2);
  const int mardi = WinJoursOuvres::RangDuJourOuvre(NetBase::BaseCourante, 1);
  TypeDomaineHebdomadaire semaines{};
  semaines.Inclure(1);
  TGarde<TypeDomaineHebdomadaire> montrees(WinAbsen::SemainesPlanningAbsences, semaines);
  ParametresPlanningAbsences::ParametresParDefaut(false);
  // No colour chosen and every content of the classes hidden.
  TypeParametresPlanningAbsences& a = ParametresPlanningAbsences::Parametres;
  a.FondGris = a.FondCouleur = a.TexteCouleur = 0;
  a.SansCouleur = 1;
  a.SansClasseProf = a.SansClasseGroupeOuPartie = a.SansClasseSalle = a.SansClasseMatiere = 1;
  const QImage page =
      PremierePageEnImage([&] { WinPrSp1::Imprimer(entrees, mardi, true); }, 50, true);
  ASSERT_FALSE(page.isNull());
  // Red and green full; blue 175 for the grey background's colour, 15 for
  // the light yellow of the other plannings' empty boxes.
  int gris = 0, jaune = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      if (qRed(p) < 245 || qGreen(p) < 245) continue;
      if (std::abs(qBlue(p) - 175) <= 12) ++gris;
      if (qBlue(p) <= 40) ++jaune;
    }
  EXPECT_GT(gris, 20);
  EXPECT_EQ(jaune, 0);
  // The other prints' empty boxes keep their own fill.
  EXPECT_EQ(WinPrZem::FondBlocsVides, WinPrZem::FondBlocVide);
  ParametresPlanningAbsences::Parametres = {};
}

TEST_F(PagesPlanning, TheAbsencePlanningOnOneGridThickensTheBoundsOfThePrintedDayInEachBand) {
  const CoursDeClasse k = CoursDuMardi(1);
  ASSERT_NE(k.Classe, 0u);
  const std::vector<TEntreePlanningAbsences> entrees = EntreesPerdues(k, 1);
  const int mardi = WinJoursOuvres::RangDuJourOuvre(NetBase::BaseCourante, 1);
  TypeDomaineHebdomadaire semaines{};
  semaines.Inclure(1);
  TGarde<TypeDomaineHebdomadaire> montrees(WinAbsen::SemainesPlanningAbsences, semaines);
  ParametresPlanningAbsences::ParametresParDefaut(false);
  // Landscape, the places across, every day on one page.
  TypeParametresPlanningAbsences& a = ParametresPlanningAbsences::Parametres;
  a.Portrait = 0;
  a.HeureAxeHorizontal = 1;
  a.TousLesJoursSurUnePage = 1;
  a.NombreX = a.NombreY = 1;
  // The dark pixels, on the middle line of the first band, within 3 pixels
  // of the grid's left and right edges (at 300 dpi, half the printer's
  // pixels): the thinner of the two edges.
  const auto epaisseur = [&](bool grilleUnique) {
    a.GrilleUnique = grilleUnique ? 1 : 0;
    const QImage page =
        PremierePageEnImage([&] { WinPrSp1::Imprimer(entrees, mardi, true); }, 300, false);
    const WinPrPla::TMiseEnPage m = WinPrPla::MiseEnPage;
    EXPECT_EQ(m.GrilleUnique, grilleUnique);
    EXPECT_FALSE(page.isNull());
    if (page.isNull()) return -1;
    const int y = (PU::MargeHaut + m.GT + m.RH / 2) / 2;
    int mince = 1 << 20;
    for (const std::int32_t bord : {m.GL, m.GL + m.NP * m.CW}) {
      const int x = (PU::MargeGauche + m.OX + bord) / 2;
      int sombres = 0;
      for (int i = x - 3; i <= x + 3; ++i)
        if (i >= 0 && i < page.width() && qGray(page.pixel(i, y)) < 128) ++sombres;
      mince = std::min(mince, sombres);
    }
    return mince;
  };
  // Pen 8 on the printer: 4 pixels here; the grid's own frame is 1 or 2.
  EXPECT_GE(epaisseur(true), 4);
  EXPECT_LE(epaisseur(false), 2);
  // A day outside the printed days has no bounds to mark.
  a.JourDebut = a.JourFin = mardi + 2;
  EXPECT_LE(epaisseur(true), 2);
  ParametresPlanningAbsences::Parametres = {};
}

TEST_F(PagesPlanning, APartLosingACourseHasItsOwnBandInItalic) {
  const std::int32_t P = PU::PlacesDuJour();
  // A part with a course of its own placed on the first day.
  std::uint32_t partie = 0, cours = 0;
  for (std::uint32_t p : college->g.Parties) {
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        PU::GenrePartie, p, WinCours::Enseignement,
        [&](void*) {
          TCours k{};
          const std::uint32_t n = WinCours::Unite().NumeroCourant();
          if (cours == 0 && WinCours::Unite().CopierArticle(n, &k) && WinCours::EstPlace(k.Etat) &&
              k.Place >= 0 && k.Place / P == 0 && k.Parente != WinCours::CoursFils)
            cours = n;
          return false;
        },
        nullptr, false, false, false, WinDomaine::SemainesSelectionnees);
    if (cours != 0) {
      partie = p;
      break;
    }
  }
  if (partie == 0) GTEST_SKIP() << "no part with a course on the first day";
  TPartieDeClasse pc{};
  ASSERT_TRUE(WinPartieDeClasse::Unite().CopierArticle(partie, &pc));
  TEntreePlanningAbsences e;
  e.Classe = pc.Classe;
  e.Ressource = partie;
  e.NomClasse = WinClasse::Unite().Vue().Si(pc.Classe)->Nom.str();
  e.NomRessource = pc.Nom.str();
  e.Cours = cours;
  e.Genre = 3;
  ParametresPlanningAbsences::ParametresParDefaut(false);
  // Wide bands, so that the label is not cut; empty boxes, so that the
  // label is the page's only italic text.
  TypeParametresPlanningAbsences& a = ParametresPlanningAbsences::Parametres;
  a.RessourcesParGrille = 2;
  a.SansClasseProf = a.SansClasseGroupeOuPartie = a.SansClasseSalle = a.SansClasseMatiere = 1;
  TypeDomaineHebdomadaire semaines{};
  semaines.Inclure(1);
  TGarde<TypeDomaineHebdomadaire> montrees(WinAbsen::SemainesPlanningAbsences, semaines);
  DossierTemporaire d;
  const std::string copie = (d.chemin() / "absences.pdf").string();
  setenv("ZEM_COPIE_PDF_PLANNING", copie.c_str(), 1);
  int pages = 0;
  const std::string texte = Pdf(pages, [&] { WinPrSp1::Imprimer({e}, 0, true); });
  unsetenv("ZEM_COPIE_PDF_PLANNING");
  // The part's band alone, named with its partition and its head count.
  EXPECT_NE(texte.find("> " + PagesDeCode::AnsiVersUtf8(pc.Nom.str()) + " ("), std::string::npos) << texte;
  EXPECT_EQ(texte.find(PagesDeCode::AnsiVersUtf8(e.NomClasse) + " ("), std::string::npos) << texte;
  EXPECT_NE(SortieDeCommande("pdffonts '" + copie + "'").find("Italic"), std::string::npos);
  ParametresPlanningAbsences::Parametres = {};
}

TEST_F(PagesPlanning, ADayWithoutLostCoursesSaysSoAndDrawsNothing) {
  // No week shown: the absence planning of the display is empty.
  TGarde<TypeDomaineHebdomadaire> montrees(WinAbsen::SemainesPlanningAbsences, TypeDomaineHebdomadaire{});
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  WinPrSp1::ImprimerPlanningAbsences();
  EXPECT_EQ(WinPrPla::PagesImprimees, 0);
  ASSERT_EQ(reponses.Messages().size(), 1u);
  EXPECT_EQ(reponses.Messages().front().Texte, Traduction::Traduire("WinPrPlnAucuneDonnee"));
}

TEST_F(PagesPlanning, ALastPlaceBeforeTheFirstIsRefusedBeforeAnythingIsDrawn) {
  ListeProfesseurs({college->g.Professeurs.front()});
  PP::Parametres.PremierePlace[0] = 3;
  PP::Parametres.DernierePlace[0] = 2;
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  WinPrPla::ImprimerPlannings();
  EXPECT_EQ(WinPrPla::PagesImprimees, 0);
  ASSERT_EQ(reponses.Messages().size(), 1u);
  EXPECT_NE(reponses.Messages().front().Texte.find("incorrects"), std::string::npos)
      << reponses.Messages().front().Texte;
}

}  // namespace
}  // namespace zem::tests
