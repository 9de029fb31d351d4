// Whole timetable pages of the generated lycée drawn through the print run
// of the toolbox, as the timetable window's print does it: the settings of
// the slot loaded, the room under the grid measured over the resources, then
// for each resource its frame, title, axes, blocks and texts under the grid,
// the sheets ended as they fill. Written to a PDF and read back with
// pdftotext, and recorded on the drawing destination.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "features/absences/WinAbsen.h"
#include "model/resources/WinAbsence.h"
#include "print/plannings/WinImpressionActualisee.h"
#include "framework/Traduction.h"
#include "framework/PagesDeCode.h"
#include "framework/Times.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPreference.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "app/noyau/WinAffichage.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "print/ImprimantesDeTest.h"
#include "print/EmploisDuTempsDeTest.h"
#include "print/PdfDeListe.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/WinPrZemBlocs.h"
#include "print/framework/WinPrZemTextes.h"
#include "print/framework/vclprint.h"
#include "model/resources/WinRessource.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/TexteDore.h"
#include "tests/generateur/Generateur.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace U = WinPrUtl;
namespace Z = WinPrZem;

// The lycée, generated for each test (every test starts without a base).
struct Lycee {
  BaseDesGrilles base;
  generateur::TBaseGeneree g;
};

class PagesEmploiDuTemps : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(2026, generateur::Lycee(), LeLycee->g, &erreur)) << erreur;
    WinEffectif::CalculerEffectifs();
    vclprint::Finaliser();
    vclprint::Initialiser();
    ZemPrinter().GetPrinterIndex();
    U::Initialiser();
    Z::Initialiser();
    WinPParm::InitialiserParametresImpression(false);
  }
  std::unique_ptr<Lycee> LeLycee = std::make_unique<Lycee>();

  void TearDown() override {
    ZemCanvasDestination().DefinirEnregistrement(nullptr);
    ZemCanvasDestination().SetSurImprimante(false);
    WinPParm::InitialiserParametresImpression(true);
    WinPParm::GenreImpressionCourant = 0;
    Z::Valeurs = {};
    U::GenreImprime = U::GenreProfesseur;
    U::RessourceImprimee = U::EleveImprime = 0;
    U::NumeroRenvoi = 0;
    U::HauteurBandeau = 0;
    U::LibererLignesCours();
    U::LibererContenusBlocs();
    U::Services = {};
    ZemPrinter().SetOrientation(0);
    InstallerImprimantesDeTest();
  }
  static TypeParametresImpressionEmploiDuTemps& S() {
    return WinPParm::ParametresImpressionEmploiDuTemps;
  }

  static int Imprimer(std::uint8_t Genre, std::uint8_t Slot, const std::vector<std::uint32_t>& R,
                      std::uint32_t Eleve = 0) {
    return emplois::Imprimer(Genre, Slot, R, Eleve);
  }

  // The same written to a PDF; its text.
  static std::string Pdf(std::uint8_t Genre, std::uint8_t Slot, const std::vector<std::uint32_t>& R,
                         int* Pages = nullptr, std::uint32_t Eleve = 0) {
    DossierTemporaire d;
    setenv("ZEM_DOSSIER_PDF", d.chemin().c_str(), 1);
    ZemPrinter().Title = "Emplois";
    ZemCanvasDestination().SetSurImprimante(true);
    const int feuilles = Imprimer(Genre, Slot, R, Eleve);
    ZemCanvasDestination().SetSurImprimante(false);
    unsetenv("ZEM_DOSSIER_PDF");
    const std::string pdf = d.fichier("Emplois-1.pdf");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    if (Pages) {
      const std::string infos = SortieDeCommande("pdfinfo '" + pdf + "'");
      const std::size_t p = infos.find("Pages:");
      *Pages = p == std::string::npos ? 0 : std::atoi(infos.c_str() + p + 6);
      EXPECT_EQ(*Pages, feuilles);
    }
    return SansBlancsRepetes(SortieDeCommande("pdftotext '" + pdf + "' -"));
  }

  static std::string Utf8(const std::string& ansi) { return PagesDeCode::AnsiVersUtf8(ansi); }
  static void Contient(const std::string& texte, const std::string& ansi) {
    EXPECT_NE(texte.find(Utf8(ansi)), std::string::npos) << ansi << "\n" << texte;
  }

  // The courses the whole year's page of a resource shows, as the day's
  // collection takes them.
  static std::vector<std::uint32_t> CoursPlaces(std::uint8_t Genre, std::uint32_t R) {
    const std::int32_t P = U::PlacesDuJour();
    emplois::PageDeLAnnee(Genre, R);
    U::PremierJour = 1;
    U::DernierJour = 7;
    U::PremierePlace = 0;
    U::FinPlaces = U::NombrePlaces = P;
    std::vector<std::uint32_t> tous;
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        Genre, R, WinCours::Enseignement,
        [&](void*) {
          tous.push_back(WinCours::Unite().NumeroCourant());
          return false;
        },
        nullptr, false, false, false, WinDomaine::SemainesSelectionnees);
    std::vector<std::uint32_t> r;
    for (std::uint32_t n : tous) {
      TCours c{};
      if (!WinCours::Unite().CopierArticle(n, &c) || c.Parente == WinCours::CoursFils) continue;
      U::CreerCoursDuJour();
      if (U::AjouterCoursDuJour(n, c.Place / P)) r.push_back(n);
    }
    U::LibererCoursDuJour();
    U::LibererPeriodesImprimees();
    return r;
  }
  // The names of the resources of a genre linked to the courses.
  static std::set<std::string> Noms(const std::vector<std::uint32_t>& Cours, std::uint8_t Genre) {
    std::set<std::string> r;
    namespace R = WinRelationCoursRessource;
    for (std::uint32_t c : Cours)
      for (std::uint32_t lien : R::RelationsDuCours(c, Genre)) {
        TRelationCoursRessource l{};
        if (!R::Unite().CopierArticle(lien, &l)) continue;
        if (Genre == U::GenreClasse) {
          if (const TClasse* k = WinClasse::Unite().Vue().Si(l.Ressource)) r.insert(k->Nom.str());
        } else if (Genre == U::GenreSalle) {
          if (const TSalle* s = WinSalle::Unite().Vue().Si(l.Ressource)) r.insert(s->Nom.str());
        } else if (Genre == U::GenreProfesseur) {
          if (const TProfesseur* p = WinProfesseur::Unite().Vue().Si(l.Ressource))
            r.insert(p->Nom.str());
        }
      }
    return r;
  }
  // The teacher of the lycée with the most groups in his legend.
  std::uint32_t ProfesseurAvecGroupes() {
    U::GenreImprime = U::GenreProfesseur;
    std::uint32_t meilleur = 0;
    std::size_t plus = 0;
    for (std::uint32_t p : LeLycee->g.Professeurs) {
      const std::size_t n = Z::EntreesLegende(p, 1 << 20).size();
      if (n > plus) {
        plus = n;
        meilleur = p;
      }
    }
    return meilleur;
  }
};

TEST_F(PagesEmploiDuTemps, ATeachersPageShowsHisWeekHisBlocksTotalsAndGroups) {
  const std::uint32_t prof = ProfesseurAvecGroupes();
  ASSERT_NE(prof, 0u);
  S().SansDuree[0] = 0;
  S().SansAHE[0] = S().SansHSA[0] = 1;
  S().SansProfSalle[0] = S().SansProfClasse[0] = 0;
  S().SansCompoDesGroupes[0] = 0;
  // Durations shown in hours and minutes: the weightings stay thousandths.
  const bool minutes = Times::Reglages().SaisieEnMinutes;
  Times::Reglages().SaisieEnMinutes = true;
  const std::string texte = Pdf(U::GenreProfesseur, 0, {prof});
  Times::Reglages().SaisieEnMinutes = minutes;
  const TProfesseur* p = WinProfesseur::Unite().Vue().Si(prof);
  ASSERT_NE(p, nullptr);
  Contient(texte, p->Nom.str());
  for (const char* jour : {"LUNDI", "MARDI", "MERCREDI", "JEUDI", "VENDREDI"}) Contient(texte, jour);
  Contient(texte, "08h00");
  const std::vector<std::uint32_t> cours = CoursPlaces(U::GenreProfesseur, prof);
  ASSERT_FALSE(cours.empty());
  // Every class and room of his courses, and every subject's code, written
  // in a block or, for a block too small, in the list of references.
  std::set<std::string> matieres;
  for (std::uint32_t c : cours) {
    TCours k{};
    WinCours::Unite().CopierArticle(c, &k);
    if (const TMatiere* m = WinMatiere::Unite().Vue().Si(k.Matiere)) matieres.insert(m->Code.str());
  }
  for (const std::string& m : matieres) Contient(texte, m);
  // A course of the neutral weighting writes none.
  bool neutres = true;
  for (std::uint32_t c : cours) {
    const std::uint32_t pond = WinCours::Unite().Valeur(c, &TCours::Ponderation);
    if (pond != 0 && WinPonderation::ValeurPonderation(pond) != WinPonderation::ValeurNeutre)
      neutres = false;
  }
  if (neutres) {
    EXPECT_EQ(texte.find("1,000"), std::string::npos);
  }
  // A teacher's block names the classes (the rooms only of a course
  // without classes).
  for (const std::string& c : Noms(cours, U::GenreClasse)) Contient(texte, c);
  // The totals line: the duration alone, and the groups' legend with each
  // group's classes and head counts.
  Contient(texte, "Durée des cours : ");
  EXPECT_EQ(texte.find("AHE :"), std::string::npos);
  for (const Z::TEntreeLegende& e : Z::EntreesLegende(prof, 1 << 20)) {
    Contient(texte, e.Nom);
    ASSERT_FALSE(e.Ligne1.empty());
    const std::string premiere = e.Ligne1.substr(2, e.Ligne1.find(']') - 1);
    Contient(texte, premiere);
  }
}

TEST_F(PagesEmploiDuTemps, AClassPageListsItsTeachingTeamWithHours) {
  const std::uint32_t classe = LeLycee->g.Classes.front();
  S().SansClassePedaProf[2] = 0;
  S().SansClassePeda[2] = 1;  // by teacher, with his hours
  S().SansClassePedaHoraire[2] = 0;
  const std::string texte = Pdf(U::GenreClasse, 2, {classe});
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  ASSERT_NE(c, nullptr);
  Contient(texte, c->Nom.str());
  const std::vector<std::uint32_t> cours = CoursPlaces(U::GenreClasse, classe);
  ASSERT_FALSE(cours.empty());
  // Each teacher of the class's courses, by name, with an hour count.
  namespace R = WinRelationCoursRessource;
  std::set<std::string> profs;
  for (std::uint32_t k : cours)
    for (std::uint32_t lien : R::RelationsDuCours(k, U::GenreProfesseur)) {
      TRelationCoursRessource l{};
      if (R::Unite().CopierArticle(lien, &l))
        if (const TProfesseur* p = WinProfesseur::Unite().Vue().Si(l.Ressource))
          profs.insert(p->Nom.str());
    }
  ASSERT_FALSE(profs.empty());
  for (const std::string& p : profs) Contient(texte, p);
  EXPECT_NE(texte.find("h"), std::string::npos);
}

TEST_F(PagesEmploiDuTemps, ARoomsAndAStudentsPages) {
  const std::uint32_t salle = LeLycee->g.Salles.front();
  S().SansSalleClasse[3] = 0;
  const std::string texte = Pdf(U::GenreSalle, 3, {salle});
  const TSalle* s = WinSalle::Unite().Vue().Si(salle);
  ASSERT_NE(s, nullptr);
  Contient(texte, s->Nom.str());
  for (const std::string& c : Noms(CoursPlaces(U::GenreSalle, salle), U::GenreClasse))
    Contient(texte, c);

  // A student, printed from the students' tab, over his class's grid: his
  // name and class in the title, his class's rooms in the blocks.
  const std::uint32_t eleve = LeLycee->g.Eleves.front();
  const std::uint32_t classe = WinRelationRessourceEleve::ClasseDeLEleve(eleve);
  ASSERT_NE(classe, 0u);
  const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant,
                     onglet = WinAffichage::OngletCourant;
  WinAffichage::GroupeDeTravailCourant = 3;
  WinAffichage::OngletCourant = 3;
  const std::string eleveTexte = Pdf(U::GenreClasse, 2, {classe}, nullptr, eleve);
  WinAffichage::GroupeDeTravailCourant = groupe;
  WinAffichage::OngletCourant = onglet;
  Contient(eleveTexte, WinEleve::NomPrenomEleve(eleve));
  Contient(eleveTexte, WinClasse::Unite().Vue().Si(classe)->Nom.str());
  for (const std::string& r : Noms(CoursPlaces(U::GenreClasse, classe), U::GenreSalle))
    Contient(eleveTexte, r);
}

TEST_F(PagesEmploiDuTemps, AGroupsPageNamesItsTeachers) {
  // The first group holding courses of the whole year.
  std::uint32_t groupe = 0;
  std::vector<std::uint32_t> cours;
  for (std::uint32_t g : LeLycee->g.Groupes) {
    cours = CoursPlaces(U::GenreGroupe, g);
    if (!cours.empty()) {
      groupe = g;
      break;
    }
  }
  ASSERT_NE(groupe, 0u);
  const std::string texte = Pdf(U::GenreGroupe, 1, {groupe});
  Contient(texte, WinGroupe::Unite().Vue().Si(groupe)->Nom.str());
  namespace R = WinRelationCoursRessource;
  for (std::uint32_t k : cours)
    for (std::uint32_t lien : R::RelationsDuCours(k, U::GenreProfesseur)) {
      TRelationCoursRessource l{};
      if (R::Unite().CopierArticle(lien, &l))
        Contient(texte, WinProfesseur::Unite().Vue().Si(l.Ressource)->Nom.str());
    }
}

TEST_F(PagesEmploiDuTemps, FourTeachersASheet) {
  S().NombreX[0] = 2;
  S().NombreY[0] = 2;
  std::vector<std::uint32_t> profs(LeLycee->g.Professeurs.begin(),
                                   LeLycee->g.Professeurs.begin() + 6);
  int pages = 0;
  const std::string texte = Pdf(U::GenreProfesseur, 0, profs, &pages);
  EXPECT_EQ(pages, 2);
  for (std::uint32_t p : profs) Contient(texte, WinProfesseur::Unite().Vue().Si(p)->Nom.str());
}

// Each kind's page, primitive by primitive, against its golden record: a
// change of layout, block, text or colour anywhere on the page shows.
TEST_F(PagesEmploiDuTemps, EachKindsPageDrawsWhatItsRecordHolds) {
  const generateur::TBaseGeneree& g = LeLycee->g;
  const std::uint32_t eleve = g.Eleves.front();
  struct Cas {
    const char* fichier;
    std::uint8_t genre, slot;
    std::vector<std::uint32_t> ressources;
    std::uint32_t eleve;
    std::int32_t x, y;
  };
  const Cas cas[] = {
      {"edt-professeur.txt", U::GenreProfesseur, 0, {ProfesseurAvecGroupes()}, 0, 1, 1},
      {"edt-classe.txt", U::GenreClasse, 2, {g.Classes.front()}, 0, 1, 1},
      {"edt-groupe.txt", U::GenreGroupe, 1, {g.Groupes.front()}, 0, 1, 1},
      {"edt-salle.txt", U::GenreSalle, 3, {g.Salles.front()}, 0, 1, 1},
      {"edt-eleve.txt", U::GenreClasse, 2, {WinRelationRessourceEleve::ClasseDeLEleve(eleve)},
       eleve, 1, 1},
      {"edt-quatre-professeurs.txt", U::GenreProfesseur, 0,
       {g.Professeurs.begin(), g.Professeurs.begin() + 4}, 0, 2, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    WinPParm::InitialiserParametresImpression(false);
    S().SansClassePedaProf[2] = 0;
    S().SansCompoDesGroupes[0] = 0;
    S().NombreX[c.slot] = c.x;
    S().NombreY[c.slot] = c.y;
    S().DateEtHoraire[c.slot] = 0;  // the record holds no date of its own
    const std::uint8_t groupe = WinAffichage::GroupeDeTravailCourant,
                       onglet = WinAffichage::OngletCourant;
    if (c.eleve != 0) {
      WinAffichage::GroupeDeTravailCourant = 3;
      WinAffichage::OngletCourant = 3;
    }
    std::vector<std::string> lignes;
    DossierTemporaire d;
    setenv("ZEM_DOSSIER_PDF", d.chemin().c_str(), 1);
    ZemPrinter().Title = "Emplois";
    ZemCanvasDestination().SetSurImprimante(true);
    ZemCanvasDestination().DefinirEnregistrement(&lignes);
    const int feuilles = Imprimer(c.genre, c.slot, c.ressources, c.eleve);
    ZemCanvasDestination().DefinirEnregistrement(nullptr);
    ZemCanvasDestination().SetSurImprimante(false);
    unsetenv("ZEM_DOSSIER_PDF");
    WinAffichage::GroupeDeTravailCourant = groupe;
    WinAffichage::OngletCourant = onglet;
    EXPECT_EQ(feuilles, 1);
    ASSERT_FALSE(lignes.empty());
    std::string texte;
    for (const std::string& l : lignes) texte += l + "\n";
    ComparerAuTexteDore(texte, c.fichier);
  }
}

// One day of a class holding courses side by side and a week A / week B
// pair at one place: its record through the drawing destination against the
// golden one, and the same page written to a PDF naming the day's subjects,
// teachers and rooms (in the blocks or in the list of references).
TEST_F(PagesEmploiDuTemps, AClassDayOfCoursesSideBySideDrawsItsRecordAndItsPdf) {
  const generateur::TBaseGeneree& g = LeLycee->g;
  const std::int32_t P = U::PlacesDuJour();
  // The generated classes' courses never overlap: the first class and day
  // (in the generated order) holding four courses of every week, each alone
  // in its group, are made to: the second put at the first's place, the
  // third and fourth made a week A and a week B course at the third's.
  std::uint32_t classe = 0;
  std::int32_t jour = -1;
  std::vector<std::uint32_t> seuls;
  const auto jourDeLaClasse = [&](std::uint32_t c) {
    emplois::PageDeLAnnee(U::GenreClasse, c);
    U::PremierJour = 1;
    U::DernierJour = 7;
    U::PremierePlace = 0;
    U::FinPlaces = U::NombrePlaces = P;
  };
  for (std::size_t i = 0; i < g.Classes.size() && classe == 0; ++i) {
    jourDeLaClasse(g.Classes[i]);
    for (std::int32_t j = 0; j < 7 && classe == 0; ++j) {
      if (!U::CollecterCoursDuJour(j)) continue;
      std::vector<std::uint32_t> chaqueSemaine;
      for (std::uint32_t r = 1; r <= Xi::NombreArticles(U::TableGroupesCours); ++r) {
        Xi::AllerAuRang(U::TableGroupesCours, 0, r);
        U::CreerBlocsJour();
        U::ConstruireBlocsDuGroupe();
        if (Xi::NombreArticles(U::TableBlocsJour) != 1) continue;
        Xi::AllerAuRang(U::TableBlocsJour, 1, 1);
        if (U::TableBlocsJour->Alternance == 2) chaqueSemaine.push_back(U::TableBlocsJour->Cours);
      }
      if (chaqueSemaine.size() >= 4) {
        classe = g.Classes[i];
        jour = j;
        seuls.assign(chaqueSemaine.begin(), chaqueSemaine.begin() + 4);
      }
    }
  }
  U::LibererBlocsJour();
  U::LibererGroupesCours();
  U::LibererCoursDuJour();
  U::LibererPeriodesImprimees();
  ASSERT_NE(classe, 0u) << "no class of the lycée has four courses on a day";
  std::int32_t place = 0, placePaire = 0;
  for (std::size_t k = 0; k < 2; ++k) {
    ASSERT_TRUE(WinCours::Unite().AllerA(seuls[k]));
    TCours& c = *WinCours::Unite().Tampon();
    if (k == 0) place = c.Place;
    c.Place = place;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  // Placed as the grid places a course on one week of the fortnight: its
  // weeks become those of that week, as its kind (the kind alone would leave
  // a course of every week, which the whole year's page rightly leaves out).
  const WinCours::TSemainesParType quinzaines = WinCours::TSemainesParType::DeLaBase();
  for (std::size_t k = 2; k < 4; ++k) {
    ASSERT_TRUE(WinCours::AllerAuCours(seuls[k]));
    const TCours c = *WinCours::Unite().Tampon();
    if (k == 2) placePaire = c.Place;
    const std::uint8_t semaine = k == 2 ? WinFrequence::SemaineA : WinFrequence::SemaineB;
    WinCours::PlacerCoursCourant(c.Etat, c.EstExtrait, c.DomaineCours * quinzaines.DeType(semaine),
                                 semaine, placePaire);
  }
  // The day's courses as the page collects them, two of them side by side,
  // two others a pair of weeks in one group.
  std::vector<std::uint32_t> cours;
  bool cote = false, paire = false;
  jourDeLaClasse(classe);
  ASSERT_TRUE(U::CollecterCoursDuJour(jour));
  for (std::uint32_t r = 1; r <= Xi::NombreArticles(U::TableCoursDuJour); ++r) {
    Xi::AllerAuRang(U::TableCoursDuJour, 0, r);
    cours.push_back(U::TableCoursDuJour->Cours);
  }
  for (std::uint32_t r = 1; r <= Xi::NombreArticles(U::TableGroupesCours); ++r) {
    Xi::AllerAuRang(U::TableGroupesCours, 0, r);
    U::CreerBlocsJour();
    U::ConstruireBlocsDuGroupe();
    std::uint32_t chaqueSemaine = 0;
    std::set<std::pair<std::uint32_t, std::uint8_t>> semaines;
    for (std::uint32_t b = 1; b <= Xi::NombreArticles(U::TableBlocsJour); ++b) {
      Xi::AllerAuRang(U::TableBlocsJour, 1, b);
      if (U::TableBlocsJour->Alternance == 2 && U::TableBlocsJour->Colonnes == 2) ++chaqueSemaine;
      if (U::TableBlocsJour->Alternance != 2)
        semaines.emplace(U::TableBlocsJour->Cours, U::TableBlocsJour->Alternance);
    }
    cote |= chaqueSemaine == 2;
    paire |= semaines == std::set<std::pair<std::uint32_t, std::uint8_t>>{
                             {seuls[2], WinFrequence::SemaineA}, {seuls[3], WinFrequence::SemaineB}};
  }
  U::LibererBlocsJour();
  U::LibererGroupesCours();
  U::LibererCoursDuJour();
  U::LibererPeriodesImprimees();
  ASSERT_TRUE(cote);
  ASSERT_TRUE(paire);

  S().JourDebut[2] = S().JourFin[2] = jour + 1;
  S().ZoneUtile[2] = 0;
  S().DateEtHoraire[2] = 0;  // the record holds no date of its own
  std::vector<std::string> lignes;
  DossierTemporaire d;
  setenv("ZEM_DOSSIER_PDF", d.chemin().c_str(), 1);
  ZemPrinter().Title = "Emplois";
  ZemCanvasDestination().SetSurImprimante(true);
  ZemCanvasDestination().DefinirEnregistrement(&lignes);
  const int feuilles = Imprimer(U::GenreClasse, 2, {classe});
  ZemCanvasDestination().DefinirEnregistrement(nullptr);
  ZemCanvasDestination().SetSurImprimante(false);
  unsetenv("ZEM_DOSSIER_PDF");
  EXPECT_GE(feuilles, 1);
  std::string record;
  for (const std::string& l : lignes) record += l + "\n";
  ComparerAuTexteDore(record, "edt-jour-classe-groupes.txt");

  // The recording takes the drawing: the page is printed again to the PDF.
  const std::string texte = Pdf(U::GenreClasse, 2, {classe});
  Contient(texte, WinClasse::Unite().Vue().Si(classe)->Nom.str());
  ASSERT_FALSE(cours.empty());
  std::set<std::string> matieres;
  for (std::uint32_t c : cours) {
    TCours k{};
    ASSERT_TRUE(WinCours::Unite().CopierArticle(c, &k));
    if (const TMatiere* m = WinMatiere::Unite().Vue().Si(k.Matiere)) matieres.insert(m->Code.str());
  }
  ASSERT_FALSE(matieres.empty());
  for (const std::string& m : matieres) Contient(texte, m);
  const std::set<std::string> profs = Noms(cours, U::GenreProfesseur),
                              salles = Noms(cours, U::GenreSalle);
  EXPECT_FALSE(profs.empty());
  EXPECT_FALSE(salles.empty());
  for (const std::string& p : profs) Contient(texte, p);
  for (const std::string& s : salles) Contient(texte, s);
}

// A substitute's actualised week, primitive by primitive, against its golden
// record: the dated days, the colleague's course he takes over marked as a
// replacement, his own courses as planned.
TEST_F(PagesEmploiDuTemps, AnActualisedWeeksPageDrawsWhatItsRecordHolds) {
  ASSERT_TRUE(generateur::RemplacementsEtJourFerie(LeLycee->g, 4));
  std::uint32_t remplacant = 0;
  int semaine = 0;
  WinAbsence::ParcourirAbsences(0, [&] {
    const std::int32_t d = WinAbsence::RemplacantAbsenceCourante();
    if (d <= 0) return false;
    remplacant = static_cast<std::uint32_t>(d);
    semaine = WinAbsen::SemaineDePlaceAbsence(WinAbsence::Unite().Tampon()->PlaceDebut);
    return true;
  });
  ASSERT_NE(remplacant, 0u);
  const TypeDomaineHebdomadaire semaines = WinDomaine::SemainesSelectionnees;
  WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire{};
  WinDomaine::SemainesSelectionnees.Inclure(semaine);
  U::SemaineActualisee = true;
  WinImpressionActualisee::Initialiser();
  S().DateEtHoraire[0] = 0;
  std::vector<std::string> lignes;
  DossierTemporaire d;
  setenv("ZEM_DOSSIER_PDF", d.chemin().c_str(), 1);
  ZemPrinter().Title = "Emplois";
  ZemCanvasDestination().SetSurImprimante(true);
  ZemCanvasDestination().DefinirEnregistrement(&lignes);
  const int feuilles = Imprimer(U::GenreProfesseur, 0, {remplacant});
  ZemCanvasDestination().DefinirEnregistrement(nullptr);
  ZemCanvasDestination().SetSurImprimante(false);
  unsetenv("ZEM_DOSSIER_PDF");
  U::SemaineActualisee = false;
  WinDomaine::SemainesSelectionnees = semaines;
  EXPECT_EQ(feuilles, 1);
  std::string texte;
  for (const std::string& l : lignes) texte += l + "\n";
  EXPECT_NE(texte.find(Traduction::Traduire("FicBlocsRemplacement")), std::string::npos) << texte;
  ComparerAuTexteDore(texte, "edt-actualise-remplacant.txt");
}

}  // namespace
}  // namespace zem::tests
