// The courses of a small school joined with its real classes, parts, groups,
// rooms and teachers: the usage bits the course links set by the kind of
// course, the flag of the walk of a parent's children, the queries, lists
// and actions over the links, and what the courses do for the groups, the
// classes, the calendars and the periods.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CalendrierDeTest.h"
#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "SallesDeTest.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "model/resources/WinTableauRessources.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::tests::requetes {
namespace {

namespace C = WinCours;
namespace L = WinRelationCoursRessource;
namespace RC = WinRelationCours;
using L::Classe, L::Groupe, L::PartieDeClasse, L::Professeur, L::Salle;
using V = std::vector<std::uint32_t>;

const TypeDomaineHebdomadaire Annee = Semaines(1, 52);

V Valeurs(const TListeNumeros& liste) {
  V v;
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i) v.push_back(liste.Valeur(i));
  return v;
}

// The school of the classes' tests (6A with its parts Anglais, Allemand, G1
// and G2, the parts of its two partitions linked; 5B; the group Euro of 5B
// and Anglais; the group Soutien of G1) with:
//   teachers Dupont, Martin; rooms S1, Labo (two occurrences);
//   anglais  Dupont, Anglais, Labo weeks 1-10 and 20-30
//   euro     Martin, Euro, Soutien
//   conseil  a class-council session of 6A with Martin in S1
//   pere     5B, whose child fils has Dupont over weeks 1-20.
class CoursDeLEcole : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    ASSERT_TRUE(WinMatiere::CreerMatiere("AN", "Anglais"));
    matiere_ = WinMatiere::Unite().NumeroCourant();
    ponderation_ = ArticleDe("PONDERATION", 6);
    dupont_ = Professeur_("Dupont");
    martin_ = Professeur_("Martin");
    s1_ = NouvelleSalle("S1");
    labo_ = NouvelleSalle("Labo", 2);
    anglais_ = Cours_(C::Enseignement);
    Lier(anglais_, dupont_, Professeur, Annee);
    Lier(anglais_, e_.anglais, PartieDeClasse, Annee);
    Lier(anglais_, labo_, Salle, Semaines(1, 10));
    Lier(anglais_, labo_, Salle, Semaines(20, 30));
    euro_ = Cours_(C::Enseignement);
    Lier(euro_, martin_, Professeur, Annee);
    Lier(euro_, e_.euro, Groupe, Annee);
    Lier(euro_, e_.soutien, Groupe, Annee);
    conseil_ = Cours_(C::ConseilDeClasse);
    Lier(conseil_, e_.c6A, Classe, Annee);
    Lier(conseil_, martin_, Professeur, Annee);
    Lier(conseil_, s1_, Salle, Annee);
    pere_ = Cours_(C::Enseignement);
    Lier(pere_, e_.c5B, Classe, Annee);
    fils_ = Cours_(C::Enseignement);
    Lier(fils_, dupont_, Professeur, Semaines(1, 20));
    ASSERT_TRUE(RC::CreerRelationCours(pere_, fils_));
    Parente(pere_, C::CoursPereDeFils);
    Parente(fils_, C::CoursFils);
  }

  static std::uint32_t Professeur_(const char* nom) {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, "A"));
    return WinProfesseur::Unite().NumeroCourant();
  }
  std::uint32_t Cours_(std::uint8_t statut) {
    EXPECT_TRUE(C::CreerCours(statut, matiere_, ponderation_));
    TCours& c = *C::Unite().Tampon();
    c.DomainePotentiel = Annee;
    c.Periode = WinFrequence::SemaineAB;
    c.CoursPere = C::Unite().NumeroCourant();
    EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    return C::Unite().NumeroCourant();
  }
  static void Lier(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre,
                   const TypeDomaineHebdomadaire& semaines) {
    ASSERT_TRUE(L::CreerRelation(cours, ressource, genre, semaines));
  }
  static void Parente(std::uint32_t cours, std::uint8_t parente) {
    ASSERT_TRUE(C::AllerAuCours(cours));
    C::Unite().Tampon()->Parente = parente;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  // A field of a course written straight into its record.
  template <class T>
  static void Fixer(std::uint32_t cours, T TCours::*champ, T valeur) {
    ASSERT_TRUE(C::AllerAuCours(cours));
    C::Unite().Tampon()->*champ = valeur;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  static std::uint32_t Calendrier(std::uint32_t cours) {
    return C::Unite().Valeur(cours, &TCours::Calendrier);
  }
  static std::uint32_t Alternance(std::uint32_t cours) {
    return C::Unite().Valeur(cours, &TCours::Alternance);
  }

  std::uint32_t matiere_ = 0, ponderation_ = 0, dupont_ = 0, martin_ = 0, s1_ = 0, labo_ = 0;
  std::uint32_t anglais_ = 0, euro_ = 0, conseil_ = 0, pere_ = 0, fils_ = 0;
};

TEST_F(CoursDeLEcole, TheLinksSetTheUsageBitsOfTheirResourcesByTheKindOfCourse) {
  struct Cas {
    const char* Ressource;
    std::uint8_t Genre;
    std::uint32_t Numero;
    std::uint32_t Masque;
    std::uint32_t Attendu;
  };
  constexpr std::uint32_t Enseignement = 1u << 10, Conseil = 1u << 11;
  const Cas cas[] = {
      {"Dupont teaches only", Professeur, dupont_, Enseignement | Conseil, Enseignement},
      {"Martin teaches and sits on a council", Professeur, martin_, Enseignement | Conseil,
       Enseignement | Conseil},
      {"only the bits asked", Professeur, martin_, Conseil, Conseil},
      {"6A has a council only", Classe, e_.c6A, 0x800 | 0x1000, 0x1000},
      {"5B is taught", Classe, e_.c5B, 0x800 | 0x1000, 0x800},
      {"the part Anglais is taught", PartieDeClasse, e_.anglais, 0x4, 0x4},
      {"the part Allemand is not", PartieDeClasse, e_.allemand, 0x4, 0},
      {"the group Euro is taught", Groupe, e_.euro, 0x8, 0x8},
      {"the lab is taught in", Salle, labo_, 0x8 | 0x10, 0x8},
      {"S1 holds a council", Salle, s1_, 0x8 | 0x10, 0x10},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Ressource);
    TUniteTable* u = L::UniteDuGenre(k.Genre);
    ASSERT_TRUE(u->AllerA(k.Numero));
    EXPECT_EQ(u->Utilisations(k.Masque), k.Attendu);
  }
  // A part taught is in use, and so its class's part bit.
  EXPECT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(e_.anglais));
  EXPECT_TRUE(WinPartieDeClasse::EstUtiliseePartieDeClasseCourante());
  // The links gone with their course, the bit goes too.
  ASSERT_TRUE(C::AllerAuCours(anglais_));
  ASSERT_TRUE(C::SupprimerCoursCourant(false));
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(dupont_));
  EXPECT_EQ(WinProfesseur::UtilisationsProfesseurCourant(Enseignement), Enseignement);  // the child
  ASSERT_TRUE(WinSalle::AllerALaSalle(labo_));
  EXPECT_EQ(WinSalle::UtilisationsSalleCourante(0x8), 0u);
}

TEST_F(CoursDeLEcole, TheWalkOfTheChildrenWithAResourceIsMarkedAndPutBack) {
  std::vector<bool> pendant;
  ASSERT_TRUE(C::AllerAuCours(pere_));
  L::ParcourirCoursFilsAvecRessource(
      Professeur, dupont_,
      [&](void*) {
        pendant.push_back(RC::ParcoursCoursFilsEnCours);
        return false;
      },
      nullptr, Annee);
  EXPECT_EQ(pendant, std::vector<bool>{true});
  EXPECT_FALSE(RC::ParcoursCoursFilsEnCours);
  // Inside an outer walk of the children, the flag stays set afterwards.
  RC::ParcourirCoursFils(
      pere_,
      [&](void*) {
        EXPECT_TRUE(C::AllerAuCours(pere_));
        EXPECT_EQ(L::NombreCoursFilsAvecRessource(Professeur, dupont_, Annee), 1u);
        EXPECT_TRUE(RC::ParcoursCoursFilsEnCours);
        return false;
      },
      nullptr);
  EXPECT_FALSE(RC::ParcoursCoursFilsEnCours);
}

TEST_F(CoursDeLEcole, QuestionsOfPresenceOverLinkedResources) {
  Lier(euro_, e_.c6A, Classe, Semaines(1, 26));
  struct Cas {
    const char* Question;
    bool Reponse;
    bool Attendue;
  };
  const auto courant = [](std::uint32_t cours) {
    EXPECT_TRUE(C::AllerAuCours(cours));
    return true;
  };
  const Cas cas[] = {
      {"6A concerned by English through its part",
       L::RessourceConcerneeParCours(Classe, e_.c6A, anglais_, Annee, false, false, false, true),
       true},
      {"6A concerned by English on all its weeks",
       L::RessourceConcerneeEntierementParCours(Classe, e_.c6A, anglais_, Annee, false, false,
                                                false, true),
       true},
      {"6A concerned by Euro on all its weeks (half the year only)",
       L::RessourceConcerneeEntierementParCours(Classe, e_.c6A, euro_, Annee, false, false, false,
                                                true),
       false},
      {"... but on all the weeks asked within its own",
       L::RessourceConcerneeEntierementParCours(Classe, e_.c6A, euro_, Semaines(1, 20), false,
                                                false, false, true),
       true},
      {"every link of Euro on all its weeks",
       courant(euro_) && L::RessourcesCoursCourantSurToutesSesSemaines(Annee), false},
      {"every link of the council on all its weeks",
       courant(conseil_) && L::RessourcesCoursCourantSurToutesSesSemaines(Annee), true},
      {"English has a multiple room",
       courant(anglais_) && L::CoursCourantAvecRessourceMultiple(Salle, Annee), true},
      {"English has no multiple teacher",
       courant(anglais_) && L::CoursCourantAvecRessourceMultiple(Professeur, Annee), false},
      {"a class is never asked for",
       courant(anglais_) && L::CoursCourantAvecRessourceMultiple(PartieDeClasse, Annee), false},
      {"the lab is no plain room", courant(anglais_) && L::CoursCourantAvecSalleNonSimple(Annee),
       true},
      {"... outside its weeks it is not there",
       courant(anglais_) && L::CoursCourantAvecSalleNonSimple(Semaines(40, 41)), false},
      {"S1 is a plain room", courant(conseil_) && L::CoursCourantAvecSalleNonSimple(Annee), false},
      {"Soutien (G1) shares students with Euro (Anglais, linked to G1)",
       L::CoursAvecGroupePartageantEleve(e_.soutien, euro_, Annee), true},
      {"... and Euro with Soutien", L::CoursAvecGroupePartageantEleve(e_.euro, euro_, Annee), true},
      {"a group alone in its course shares nothing",
       L::CoursAvecGroupePartageantEleve(e_.euro, anglais_, Annee), false},
      {"6A, the class of Euro's part Anglais, is in Euro",
       L::CoursAvecDivisionVoisineDeComposante(e_.euro, euro_, Semaines(1, 26), true), true},
      {"... not in the weeks it is not",
       L::CoursAvecDivisionVoisineDeComposante(e_.euro, euro_, Semaines(30, 40), true), false},
      {"Soutien's neighbour 6A is not in English",
       L::CoursAvecDivisionVoisineDeComposante(e_.soutien, anglais_, Annee, true), false},
  };
  for (const Cas& k : cas) EXPECT_EQ(k.Reponse, k.Attendue) << k.Question;
  // The teaching courses of a resource and of its members and enclosing
  // resource: neither parents nor councils.
  TListeNumeros liste;
  Traces::InitialiserListe(liste);
  EXPECT_TRUE(L::ListerCoursDeRessourceEtLiees(Classe, e_.c6A, liste, Annee));
  EXPECT_EQ(Valeurs(liste), (V{anglais_, euro_}));
  EXPECT_TRUE(L::ListerCoursDeRessourceEtLiees(Classe, e_.c5B, liste, Annee));
  EXPECT_EQ(Valeurs(liste), V{});
  EXPECT_TRUE(L::ListerCoursDeRessourceEtLiees(Professeur, dupont_, liste, Semaines(1, 5)));
  EXPECT_EQ(Valeurs(liste), (V{anglais_, fils_}));
  EXPECT_FALSE(L::ListerCoursDeRessourceEtLiees(Professeur, 999, liste, Annee));
  Traces::LibererListe(liste);
}

TEST_F(CoursDeLEcole, ListsOfTheResourcesAndLinksOfACourse) {
  TTableauRessources tableau;
  WinTableauRessources::InitialiserListes(tableau);
  ASSERT_TRUE(C::AllerAuCours(anglais_));
  L::ListerRessourcesCoursCourantParGenre(false, false, true, Annee, tableau);
  EXPECT_EQ(Valeurs(tableau[Salle]), (V{labo_, labo_}));
  EXPECT_EQ(Valeurs(tableau[PartieDeClasse]), V{e_.anglais});
  WinTableauRessources::ViderListes(tableau);
  L::ListerRessourcesCoursCourantParGenre(false, false, false, Semaines(25, 25), tableau);
  EXPECT_EQ(Valeurs(tableau[Salle]), V{labo_});
  WinTableauRessources::ViderListes(tableau);
  L::ListerRelationsCoursCourantParGenre(false, false, Semaines(40, 41), tableau);
  EXPECT_EQ(tableau[Salle].Nombre, 0u);
  EXPECT_EQ(tableau[Professeur].Nombre, 1u);
  // The classes of a course: a class link's and a part link's, whatever
  // their weeks.
  TListeNumeros classes;
  Traces::InitialiserListe(classes);
  Lier(euro_, e_.g2, PartieDeClasse, {});
  ASSERT_TRUE(C::AllerAuCours(euro_));
  EXPECT_FALSE(L::AjouterClassesDuCoursCourant(&classes));
  EXPECT_EQ(Valeurs(classes), V{e_.c6A});
  // A counter of weeks over the links of the rooms of English.
  L::TCompteurSemaines compteur{};
  ASSERT_TRUE(C::AllerAuCours(anglais_));
  L::ParcourirRessourcesDeGenreCoursCourant(Salle, &L::AjouterSemainesAuCompteur, &compteur, true,
                                            false, false, Semaines(5, 25));
  EXPECT_EQ(compteur[4], 1);   // week 5
  EXPECT_EQ(compteur[24], 1);  // week 25
  EXPECT_EQ(compteur[40], 0);  // week 41
  // The link numbers given to a list by a walk of its courses.
  TListeNumeros liens;
  Traces::InitialiserListe(liens);
  L::ParcourirCoursDeRessource(
      Professeur, dupont_, C::Enseignement,
      [&](void* d) { return L::AjouterRelationCouranteALaListeDonnee(d); }, &liens, false, false,
      false, Annee);
  EXPECT_EQ(liens.Nombre, 2u);
  Traces::LibererListe(liens);
  Traces::LibererListe(classes);
  WinTableauRessources::LibererListes(tableau);
}

TEST_F(CoursDeLEcole, ActionsAndFiltersOfTheWalkers) {
  // Whole components of a course.
  TTableauRessources tableau;
  WinTableauRessources::InitialiserListes(tableau);
  Lier(euro_, e_.c6A, Classe, Semaines(1, 26));
  Lier(euro_, e_.c5B, Classe, Annee);
  L::TComposantesEntieres entieres{Annee, &tableau};
  ASSERT_TRUE(C::AllerAuCours(euro_));
  L::ParcourirRessourcesCoursCourant(&L::ComposanteEntiereDansCoursCourant, &entieres, false, false,
                                     false, Annee);
  EXPECT_EQ(Valeurs(tableau[Classe]), V{e_.c5B});
  WinTableauRessources::LibererListes(tableau);
  // A part in a course; a visited resource in the current course.
  L::TPartieDansCours partie{anglais_, Annee, 0};
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(e_.allemand));
  EXPECT_FALSE(L::PartieDeClasseDansCours(&partie));
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(e_.anglais));
  EXPECT_TRUE(L::PartieDeClasseDansCours(&partie));
  EXPECT_EQ(partie.Partie, e_.anglais);
  ASSERT_TRUE(C::AllerAuCours(anglais_));
  TInfosRessourceParcourue dupont =
      WinRessource::InfosVisite(nullptr, TGenreRessource::Professeur, dupont_);
  EXPECT_TRUE(L::RessourceVisiteeDansCoursCourant(dupont));
  dupont.Semaines = {};
  EXPECT_FALSE(L::RessourceVisiteeDansCoursCourant(dupont));
  // A teacher link's own alternation, told apart from its course's; a group name.
  const std::uint32_t q1 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ1");
  ASSERT_TRUE(L::AllerALaRelation(Professeur, dupont_, anglais_));
  ASSERT_TRUE(L::ModifierAlternanceRelationCourante(q1));
  ASSERT_TRUE(L::ModifierNomGroupeRelationCourante("Gr A"));
  std::string nom = "Gr A";
  const auto visite = [&](L::TActionRessource action, void* donnees) {
    return C::AllerAuCours(anglais_) &&
           L::ParcourirRessourcesCoursCourant(action, donnees, true, false, false, Annee);
  };
  EXPECT_TRUE(visite(&L::RelationAlternanceDifferenteDuCours, nullptr));
  EXPECT_TRUE(visite(&L::RelationDeNomGroupe, &nom));
  nom = "Gr";
  EXPECT_FALSE(visite(&L::RelationDeNomGroupe, &nom));
  EXPECT_EQ(L::NomRessourceRelationCourante(), "Dupont");
  EXPECT_EQ(L::NomGroupeRelationCourante(), "Gr A");
  ASSERT_TRUE(C::AllerAuCours(anglais_));
  EXPECT_EQ(L::NomGroupeProfesseurUniqueCoursCourant(Annee).str(), "Gr A");
  EXPECT_EQ(L::NomGroupeProfesseurUniqueCoursCourant(Semaines(1, 1)).str(), "Gr A");
  Lier(anglais_, martin_, Professeur, Semaines(1, 1));
  ASSERT_TRUE(C::AllerAuCours(anglais_));
  EXPECT_EQ(L::NomGroupeProfesseurUniqueCoursCourant(Semaines(1, 1)).str(), "");
  // The links of the current alternation, and the filter of it.
  ASSERT_TRUE(WinAlternance::AllerALAlternance(q1));
  V deQ1;
  L::ParcourirRelationsDAlternanceCourante([&] {
    deQ1.push_back(L::Unite().NumeroCourant());
    std::uint32_t a = q1;
    EXPECT_TRUE(L::FiltreAlternance(&a));
    return false;
  });
  ASSERT_EQ(deQ1.size(), 1u);
  // The applying alternation, by the link's number and by the teacher's rank.
  ASSERT_TRUE(L::AllerALAlternanceDeLaRelation(deQ1[0]));
  EXPECT_EQ(WinAlternance::Unite().NumeroCourant(), q1);
  ASSERT_TRUE(C::AllerAuCours(anglais_));
  ASSERT_TRUE(L::AllerALAlternanceDuProfesseurDansCoursCourant(dupont_, 1));
  EXPECT_EQ(WinAlternance::Unite().NumeroCourant(), q1);
  EXPECT_FALSE(L::AllerALAlternanceDuProfesseurDansCoursCourant(dupont_, 2));
  // A link's course open: a teaching course with open weeks.
  ASSERT_TRUE(L::AllerALaRelation(Salle, s1_, conseil_));
  EXPECT_FALSE(L::CoursDeRelationOuvert());
  ASSERT_TRUE(L::AllerALaRelation(Salle, labo_, anglais_));
  EXPECT_TRUE(L::CoursDeRelationOuvert());
  EXPECT_EQ(C::Unite().NumeroCourant(), anglais_);
}

TEST_F(CoursDeLEcole, TheHomologousLinkOfACopyAndTheRankOfALink) {
  // A copy of English with the same lab links.
  const std::uint32_t copie = Cours_(C::Enseignement);
  Lier(copie, labo_, Salle, Semaines(1, 10));
  Lier(copie, labo_, Salle, Semaines(20, 30));
  ASSERT_TRUE(L::AllerALaNiemeRelationRessourceCours(Salle, labo_, anglais_, 2, Annee));
  EXPECT_EQ(L::RangRelationCourante(Annee), 2u);
  EXPECT_EQ(L::RangRelationCourante(Semaines(20, 30)), 1u);
  ASSERT_TRUE(C::AllerAuCours(copie));
  ASSERT_TRUE(L::AllerALaRelationHomologueDuCoursCourant());
  EXPECT_EQ(L::CoursRelationCourante(), copie);
  EXPECT_EQ(L::DomaineRelationRelationCourante(), Semaines(20, 30));
  // No homologue: the link stays current.
  ASSERT_TRUE(L::AllerALaRelation(Professeur, dupont_, anglais_));
  const std::uint32_t lien = L::Unite().NumeroCourant();
  EXPECT_FALSE(L::AllerALaRelationHomologueDuCoursCourant());
  EXPECT_EQ(L::Unite().NumeroCourant(), lien);
  ASSERT_TRUE(C::AllerAuCours(anglais_));
  EXPECT_EQ(L::NombreMaxLiensRessourceCoursCourant(Salle, labo_, Annee, false), 1u);
}

// The links of a course, of one genre or all, in the order of the index of
// courses (genre, then resource), and none of the courses numbered next to
// it.
TEST_F(CoursDeLEcole, TheLinksOfACourseAreItsOwnInGenreAndResourceOrder) {
  using P = std::vector<std::pair<int, std::uint32_t>>;
  const auto liens = [](std::uint32_t cours, int genre) {
    P p;
    for (const std::uint32_t n : L::RelationsDuCours(cours, genre)) {
      const TRelationCoursRessource& l = L::Unite().Vue()[n];
      EXPECT_EQ(l.Cours, cours);
      p.emplace_back(l.GenreRessource, l.Ressource);
    }
    return p;
  };
  struct Cas {
    std::uint32_t cours;
    int genre;
    P attendus;
  };
  const Cas cas[] = {
      {anglais_,
       -1,
       {{Professeur, dupont_}, {PartieDeClasse, e_.anglais}, {Salle, labo_}, {Salle, labo_}}},
      {anglais_, Professeur, {{Professeur, dupont_}}},
      {anglais_, Salle, {{Salle, labo_}, {Salle, labo_}}},
      {anglais_, Classe, {}},
      {euro_, -1, {{Professeur, martin_}, {Groupe, e_.euro}, {Groupe, e_.soutien}}},
      {euro_, Groupe, {{Groupe, e_.euro}, {Groupe, e_.soutien}}},
      {conseil_, -1, {{Professeur, martin_}, {Classe, e_.c6A}, {Salle, s1_}}},
      {conseil_, Classe, {{Classe, e_.c6A}}},
      {pere_, -1, {{Classe, e_.c5B}}},
      {pere_, Professeur, {}},
      {fils_, -1, {{Professeur, dupont_}}},
      {fils_, Salle, {}},
      {0, -1, {}},
      {9999, -1, {}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(liens(c.cours, c.genre), c.attendus) << c.cours << " " << c.genre;
  // A link made between two calls is in the second's answer.
  Lier(pere_, dupont_, Professeur, Annee);
  EXPECT_EQ(liens(pere_, -1), (P{{Professeur, dupont_}, {Classe, e_.c5B}}));
}

TEST_F(CoursDeLEcole, TheGroupsOfACourseAreFoundFromItsLinks) {
  // Euro's course holds 5B and Anglais: the group Euro.
  const std::uint32_t cours = Cours_(C::Enseignement);
  Lier(cours, e_.c5B, Classe, Annee);
  Lier(cours, e_.anglais, PartieDeClasse, Semaines(1, 20));
  TListeNumeros groupes;
  Traces::InitialiserListe(groupes);
  EXPECT_TRUE(WinRelationGroupeComposante::ChercherGroupesDuCours(cours, Annee, groupes));
  EXPECT_EQ(Valeurs(groupes), V{e_.euro});
  Traces::ViderListe(groupes);
  EXPECT_FALSE(
      WinRelationGroupeComposante::ChercherGroupesDuCours(cours, Semaines(30, 40), groupes));
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.euro));
  EXPECT_TRUE(WinRelationGroupeComposante::EstGroupeDuCours(cours));
  ASSERT_TRUE(WinGroupe::AllerAuGroupe(e_.soutien));
  EXPECT_FALSE(WinRelationGroupeComposante::EstGroupeDuCours(cours));
  EXPECT_FALSE(WinRelationGroupeComposante::ChercherGroupesDuCours(9999, Annee, groupes));
  Traces::LibererListe(groupes);
}

TEST_F(CoursDeLEcole, CalendarsReachTheCourses) {
  const std::uint32_t perso = CalendrierDeTest("Perso", 1);
  ASSERT_NE(perso, 0u);
  // A class's new calendar: its teaching courses and those of its parts; a
  // council keeps none.
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasseCourante(perso));
  EXPECT_EQ(Calendrier(anglais_), perso);
  EXPECT_EQ(Calendrier(conseil_), 0u);
  EXPECT_EQ(Calendrier(euro_), 0u);
  // The classes reached by the courses of a class, and a class touched by a calendar.
  TListeNumeros classes, atteintes;
  Traces::InitialiserListe(classes);
  Traces::InitialiserListe(atteintes);
  Traces::InsererTrie(e_.c6A, classes);
  Lier(anglais_, e_.c5B, Classe, Annee);
  WinClasse::AjouterClassesDesCoursDesClasses(classes, atteintes);
  EXPECT_EQ(Valeurs(atteintes), (V{e_.c6A, e_.c5B}));
  Traces::LibererListe(classes);
  Traces::LibererListe(atteintes);
  // After a merge taking the source's calendar: the teaching courses without
  // calendar that are not children (a child follows its parent).
  WinCours::DonnerCalendrierAuxCoursSansCalendrier(perso);
  EXPECT_EQ(Calendrier(euro_), perso);
  EXPECT_EQ(Calendrier(pere_), perso);
  EXPECT_EQ(Calendrier(fils_), perso);
  EXPECT_EQ(Calendrier(conseil_), 0u);
}

TEST_F(CoursDeLEcole, PeriodsGiveAlternationsToTheCourses) {
  const std::uint32_t defaut = WinAlternance::NumeroAlternanceParDefaut();
  const std::uint32_t q1 = WinAlternance::NumeroAlternanceDeCle("WinAlternanceQ1");
  const std::uint32_t h = WinAlternance::NumeroAlternanceDeCle("WinAlternanceH");
  ASSERT_NE(q1 * h, 0u);
  // The courses of a calendar over a week set with an alternation, their
  // children too.
  Fixer(euro_, &TCours::DomainePotentiel, Semaines(1, 26));
  WinPeriode::ServicesCours.DonnerAlternanceAuxCours(0, Annee, defaut, q1);
  EXPECT_EQ(Alternance(anglais_), q1);
  EXPECT_EQ(Alternance(pere_), q1);
  EXPECT_EQ(Alternance(fils_), q1);
  EXPECT_EQ(Alternance(euro_), defaut);  // other weeks
  EXPECT_EQ(Alternance(conseil_), defaut);
  // A fortnight alternation taken by the automatic courses of its week kind.
  Fixer(euro_, &TCours::DomainePotentiel, Annee);
  Fixer(euro_, &TCours::AlternanceAutomatique, true);
  Fixer(euro_, &TCours::Periode, WinFrequence::SemaineA);
  WinPeriode::ServicesCours.AppliquerAlternanceStandard(h);
  EXPECT_EQ(Alternance(euro_), defaut);
  WinPeriode::ServicesCours.AppliquerAlternanceStandard(q1);
  EXPECT_EQ(Alternance(euro_), q1);
}

TEST_F(CoursDeLEcole, TheGroupsReadTheContractsAndTheEstablishment) {
  EXPECT_EQ(WinGroupe::Services.ContratDeCode3(), 0u);
  ASSERT_TRUE(WinContrat::CreerContrat("3"));
  const std::uint32_t trois = WinContrat::Unite().NumeroCourant();
  ASSERT_TRUE(WinContrat::CreerContrat("1"));
  const std::uint32_t un = WinContrat::Unite().NumeroCourant();
  EXPECT_EQ(WinGroupe::Services.ContratDeCode3(), trois);
  EXPECT_EQ(WinContrat::Unite().NumeroCourant(), un);  // position kept
  // Followed in a private establishment built from STS-Web only.
  const auto etablissement = [](std::uint8_t origine, std::uint8_t statut) {
    EXPECT_TRUE(
        WinEtablissement::Unite().AppliquerA(WinEtablissement::NumeroEtablissementPrincipal(), [&] {
          WinEtablissement::Unite().Tampon()->OrigineConstruction = origine;
          WinEtablissement::Unite().Tampon()->Statut = statut;
          return Xi::Modifier(WinEtablissement::Unite().Handle());
        }));
    return WinGroupe::Services.ContratsSuivis();
  };
  EXPECT_TRUE(etablissement(2, 1));
  EXPECT_FALSE(etablissement(2, 0));
  EXPECT_FALSE(etablissement(1, 1));
}

}  // namespace
}  // namespace zem::tests::requetes
