// The coherence checker reads the one model kept for the base: its copy of
// the base, made from that model, holds what a reading of the tables gives
// (every field, in the same orders), and a whole check over it finds the
// same failures explained in the same words, on the generated collège and
// on a base that sets every kind of rule the checker knows. After a change
// of a resource's name, of the subject a link teaches, of an
// unavailability or of a course taught together, the next check sees it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LectureTablesVerificateur.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "solver/base/LectureVerificateur.h"
#include "solver/base/ModeleDeLaBase.h"
#include "solver/coherence/WinCoherenceInterpretation.h"
#include "solver/coherence/WinVerificateur.h"
#include "store/Xi.h"

namespace zem {
namespace {

const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

// Everything the checker reads of its copy, as text: a difference names
// the field.
std::string Decrire(const TBaseVerification& b) {
  std::ostringstream o;
  const TGeometrie& g = b.Geometrie;
  o << "grille " << g.NombreJours << ' ' << g.NombreHeures << ' ' << g.PlacesParJour << '\n'
    << "recreations " << b.RecreationMatin << ' ' << b.RecreationApresMidi << " poids "
    << b.PoidsMaxMatin << ' ' << b.PoidsMaxApresMidi << ' ' << b.PoidsMaxJour << " midi "
    << b.GestionDemiPension << ' ' << b.DebutMidi << ' ' << b.FinMidi << '\n';
  for (const TSiteMidi& s : b.Sites)
    o << "site " << s.Actif << ' ' << s.LimiteMatin << ' ' << s.LimiteApresMidi << '\n';
  for (const TJourVerif& j : b.Jours)
    o << "jour " << j.ServiceMidi << j.MatinNonTravaille << j.ApresMidiNonTravaille << '\n';
  o << "semaines " << b.SemainesAffichees << ' ' << b.SemainesA << ' ' << b.SemainesB << '\n';
  for (std::size_t c = 0; c < b.Calendriers.size(); ++c) {
    o << "calendrier " << c << ':';
    for (const TSemaines p : b.Calendriers[c]) o << ' ' << p;
    o << '\n';
  }
  const auto indisponibilites = [&](const std::vector<TIndisponibiliteVerif>& liste) {
    for (const TIndisponibiliteVerif& i : liste)
      o << " [" << i.Debut << '-' << i.Fin << ' ' << i.Semaines << (i.Dure ? " dure]" : " souple]");
  };
  for (const std::vector<TRessourceVerif>* liste : {&b.Professeurs, &b.Classes, &b.Salles})
    for (const TRessourceVerif& r : *liste) {
      const TLimitesVerif& l = r.Limites;
      // Teachers and rooms of no more than one occurrence are read alike.
      o << "ressource " << int{r.Genre} << ' ' << r.Numero << " '" << r.Nom << "' "
        << std::max<std::uint32_t>(1, l.NombreDOccurences) << ' ' << l.TravailEnDemiJournee << ' '
        << l.MaxHeuresParJour << ' ' << l.MaxHeuresMatin << ' ' << l.MaxHeuresApresMidi << ' '
        << l.MaxMatinsTravailles << ' ' << l.MaxApresMidisTravailles << ' ' << l.JoursLibresGarantis
        << ' ' << l.DemiJoursLibresGarantis << " calendrier " << r.Calendrier << " taux "
        << r.TauxOccupation;
      indisponibilites(r.Indisponibilites);
      o << '\n';
    }
  for (const TCoursVerif& c : b.Cours) {
    o << "cours " << c.Numero << ' ' << c.Duree << ' ' << int{c.Periode} << ' '
      << int{c.ChoixSemaine} << ' ' << int{c.Parente} << ' '
      << (c.Parente == CoursFils ? c.CoursPere : 0) << ' ' << int{c.StatutCours} << ' '
      << c.Fractionnable << c.AvecInterClasse << c.CoEnseignement << ' ' << c.Calendrier << ' '
      << c.Matiere << ' ' << c.DomainePotentiel << " '" << c.LibelleSemaine << "'";
    for (const TLienVerif& l : c.Liens)
      o << " (" << int{l.Genre} << ' ' << l.Ressource << ' ' << l.Semaines << ' ' << l.Poids << ' '
        << l.Matiere << ')';
    indisponibilites(c.Indisponibilites);
    o << '\n';
  }
  for (std::size_t p = 1; p < b.ClasseDePartie.size(); ++p)
    o << "partie " << p << ' ' << b.ClasseDePartie[p] << " '" << b.NomsParties.at(p) << "'\n";
  for (const std::string& n : b.NomsGenres) o << "genre '" << n << "'\n";
  for (std::size_t m = 1; m < b.NomsMatieres.size(); ++m)
    o << "matiere " << m << " '" << b.NomsMatieres[m] << "'\n";
  for (const TContrainteMatiereVerif& k : b.ContraintesMatieres)
    o << "contrainte " << k.Numero << ' ' << k.Classe << ' ' << k.Matiere1 << ' ' << k.Matiere2
      << ' ' << int{k.Genre} << ' ' << k.MaxHeures << '\n';
  // Only asked whether a relation exists: their order does not count.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> relations = b.RelationsParties;
  std::sort(relations.begin(), relations.end());
  for (const auto& [a, c] : relations) o << "relation " << a << ' ' << c << '\n';
  for (const TModelePlacement::TComposante& k : b.ComposantesGroupes)
    o << "composante " << k.Groupe << ' ' << int{k.Genre} << ' ' << k.Numero << '\n';
  return o.str();
}

// A whole check over a copy (every step, every element, collecting), each
// failure with everything it holds and its explanation.
std::string Resultat(const std::shared_ptr<TBaseVerification>& base, int* echecs = nullptr) {
  std::ostringstream o;
  int n = 0;
  TVerificateurAcces acces(base);
  const auto decrire = [&](const char* etape, std::unique_ptr<TGroupementEchecs>& groupes) {
    if (!groupes) return;
    for (auto& [categories, liste] : *groupes)
      for (std::unique_ptr<TVerificateurEchecAcces>& e : liste) {
        ++n;
        o << etape << ' ' << categories << ": " << int{e->Etape} << ' ' << int{e->GenreRessource}
          << ' ' << e->Ressource << ' ' << e->ReglesPrincipales << ' ' << e->NombreDOccurences
          << ' ' << e->Semaines << ' ' << int{e->TypeSemaine} << ' ' << e->DureeAPlacer << ' '
          << e->DureeNonPlacee << ' ' << e->PoidsNonPlace << ' ' << e->DureeEncorePlacable;
        for (int k = 0; k < 4; ++k)
          o << ' ' << e->DureesNonPlaceesSimples[k] << '/' << e->DureesNonPlaceesPonderees[k] << '/'
            << e->DureesAPlacer[k];
        for (const TIndices* l : {&e->Cours, &e->PartiesDeClasse, &e->RessourcesAssociees,
                                  &e->ContraintesMatieres, &e->Matieres}) {
          o << " {";
          for (const std::uint32_t v : *l) o << ' ' << v;
          o << " }";
        }
        o << ' ' << int{e->GenreAssocie} << '\n';
        if (auto i = TInterpretationEchec::Interpreter(std::move(e), base)) {
          std::string enonce, ressources, durees;
          std::vector<std::string> suggestions;
          i->Enonce(enonce);
          i->DetailRessources(ressources);
          i->DetailDurees(durees);
          i->Suggestions(suggestions);
          o << "  " << enonce << "\n  " << ressources << "\n  " << durees << '\n';
          for (const std::string& s : suggestions) o << "  " << s << '\n';
        }
      }
  };
  for (const std::uint8_t genre : {GenreProfesseur, GenreClasse, GenreSalle}) {
    std::unique_ptr<TGroupementEchecs> groupes;
    acces.VerifierOccupations(genre, groupes);
    decrire("occupation", groupes);
  }
  std::unique_ptr<TGroupementEchecs> services, equipes, matieres, cours;
  acces.VerifierTousServices(services);
  decrire("services", services);
  acces.VerifierToutesEquipes(equipes);
  decrire("equipes", equipes);
  acces.VerifierToutesMatieres(matieres);
  decrire("matieres", matieres);
  acces.VerifierTousCours(cours);
  decrire("cours", cours);
  if (echecs) *echecs = n;
  return o.str();
}

// The checker's copy through the shared model, and the tables read
// directly, give the same copy and the same check.
void MemeVerificationQueLesTables(int echecsAttendusAuMoins) {
  const std::shared_ptr<TBaseVerification> tables = tests::LireTablesVerificateur();
  const std::shared_ptr<TBaseVerification> partage = LectureVerificateur::LireBaseCourante();
  ASSERT_FALSE(partage->Cours.empty());
  EXPECT_EQ(Decrire(*partage), Decrire(*tables));
  int echecs = 0;
  EXPECT_EQ(Resultat(partage, &echecs), Resultat(tables));
  EXPECT_GE(echecs, echecsAttendusAuMoins);
  // Read again with nothing changed, it is the same.
  EXPECT_EQ(Decrire(*LectureVerificateur::LireBaseCourante()), Decrire(*partage));
}

class VerificateurModelePartage : public ::testing::Test {
 protected:
  void TearDown() override {
    ModeleDeLaBase::OublierModelePartage();
    generateur::LibererBase(0);
  }

  std::uint32_t Matiere(const char* code) {
    EXPECT_TRUE(WinMatiere::CreerMatiere(code, code));
    return WinMatiere::Unite().NumeroCourant();
  }
  static std::uint32_t Professeur(const char* nom) {
    EXPECT_TRUE(WinProfesseur::CreerProfesseur(nom, ""));
    return WinProfesseur::Unite().NumeroCourant();
  }
  // A course of every week of the year given by the teacher (over the
  // weeks given).
  static std::uint32_t Cours(std::uint32_t matiere, std::int32_t duree, std::uint32_t professeur,
                             const TypeDomaineHebdomadaire& semaines = Annee) {
    EXPECT_TRUE(WinCours::CreerCours(WinCours::Enseignement, matiere,
                                     WinPonderation::NumeroPonderationParDefaut()));
    const std::uint32_t c = WinCours::Unite().NumeroCourant();
    EXPECT_TRUE(generateur::CompleterNouveauCours(duree));
    TCours& r = *WinCours::Unite().Tampon();
    r.Periode = WinFrequence::SemaineAB;
    r.DomainePotentiel = Annee;
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    EXPECT_TRUE(
        WinRelationCoursRessource::CreerRelation(c, professeur, GenreProfesseur, semaines));
    return c;
  }
  template <class Changer>
  static void ChangerProfesseur(std::uint32_t professeur, Changer changer) {
    ASSERT_TRUE(WinProfesseur::Unite().AllerA(professeur));
    changer(*WinProfesseur::Unite().Tampon());
    ASSERT_TRUE(Xi::Modifier(WinProfesseur::Unite().Handle()));
  }
  template <class Changer>
  static void ChangerClasse(std::uint32_t classe, Changer changer) {
    ASSERT_TRUE(WinClasse::Unite().AllerA(classe));
    changer(*WinClasse::Unite().Tampon());
    ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  }

  generateur::TTablesDeclarees tables_;
};

TEST_F(VerificateurModelePartage, TheGeneratedCollegeIsCheckedAsItsTablesAre) {
  generateur::NouvelleBase(0);
  generateur::TBaseGeneree generee;
  ASSERT_TRUE(generateur::Generer(2026, generateur::College(), generee));
  MemeVerificationQueLesTables(0);
}

// Every kind of rule the checker knows, set over a small generated school
// (calendars, parts and groups, room groups, availabilities): the breaks,
// the pedagogical weights, half-board with its services, half-days not
// worked, the hour maxima, free days and worked half-days of teachers and
// classes, a class's rules between subjects of every kind, soft and hard
// unavailabilities of resources and courses, fortnight and co-taught
// courses, several occurrences; the limits tight enough that every step
// fails somewhere.
TEST_F(VerificateurModelePartage, ABaseWithEveryKindOfRuleIsCheckedAsItsTablesAre) {
  generateur::NouvelleBase(0);
  generateur::TBaseGeneree g;
  ASSERT_TRUE(generateur::Generer(72, generateur::Petite(), g));
  TypeInfosBase& p = WinPreference::InfosBaseCourante();
  p.RecreationActive[0] = 1;
  p.PositionRecreation[0] = 4;
  p.RecreationActive[1] = 1;
  p.PositionRecreation[1] = 12;
  p.LimitePoidsMatin = 3;
  p.LimitePoidsApresMidi = 2;
  p.LimitePoidsJournee = 4;
  p.MatinsNonTravailles[2] = 1;
  p.ApresMidisNonTravailles[2] = 1;
  p.ApresMidisNonTravailles[4] = 1;
  p.DemiPension.DemiPension = 1;
  p.DemiPension.DebutDemiPension = 7;
  p.DemiPension.FinDemiPension = 11;
  for (int d = 0; d < 5; ++d) p.JoursConcernesParDemiPension[d] = 1;
  p.DemiPension.ServiceDemiPension[0].ServiceActif = 1;
  p.DemiPension.ServiceDemiPension[0].DebutService = 7;
  p.DemiPension.ServiceDemiPension[0].FinService = 9;
  p.DemiPension.ServiceDemiPension[1].ServiceActif = 1;
  p.DemiPension.ServiceDemiPension[1].DebutService = 9;
  p.DemiPension.ServiceDemiPension[1].FinService = 11;
  const std::int32_t parJour = p.PlacesParJour;
  ASSERT_GE(parJour, 12);
  ASSERT_GE(g.Professeurs.size(), 4u);
  ASSERT_GE(g.Classes.size(), 2u);
  ASSERT_GE(g.Matieres.size(), 4u);
  ChangerProfesseur(g.Professeurs[0], [](TProfesseur& k) {
    k.MaxHeuresParJour = 2;
    k.MaxHeuresMatin = 1;
    k.JoursLibresGarantis = 2;
  });
  ChangerProfesseur(g.Professeurs[1], [](TProfesseur& k) {
    k.DemiJoursLibresGarantis = 5;
    k.MaxMatinsTravailles = 2;
    k.MaxApresMidisTravailles = 1;
    k.TravailEnDemiJournee = true;
  });
  ChangerProfesseur(g.Professeurs[2], [](TProfesseur& k) { k.NombreDOccurences = 2; });
  ChangerClasse(g.Classes[0], [](TClasse& k) {
    k.MaxHeuresParJour = 3;
    k.MaxHeuresApresMidi = 1;
    k.MaxMatinsTravailles = 2;
  });
  ChangerClasse(g.Classes[1], [](TClasse& k) { k.TravailEnDemiJournee = true; });
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalle(g.Salles.front(), 2));
  for (std::uint8_t genre = 0; genre <= 5; ++genre) {
    if (genre == 3) continue;
    ASSERT_TRUE(WinContrainteMatiereClasse::CreerContrainteMatiereClasse(
        g.Classes[0], g.Matieres[genre % 2], g.Matieres[2 + genre % 2], genre, genre >= 4 ? 1 : 0,
        false, false));
  }
  // Soft and hard unavailabilities of a teacher, a class, a room, a course.
  namespace D = WinDisponibilite;
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, g.Professeurs[3], D::GD_IndisponibiliteDure,
                                    0, 2 * parJour - 1, Annee));
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Professeur, g.Professeurs[3],
                                    D::GD_IndisponibiliteSouple, 3 * parJour, 3 * parJour + 5,
                                    TypeDomaineHebdomadaire::Intervalle(1, 20)));
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Classe, g.Classes[1], D::GD_IndisponibiliteDure, parJour,
                                    2 * parJour - 1, Annee));
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Salle, g.Salles.back(), D::GD_IndisponibiliteSouple, 0,
                                    4 * parJour - 1, Annee));
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Cours, g.Cours.front(), D::GD_IndisponibiliteDure, 0,
                                    3 * parJour - 1, Annee));
  // A fortnight course taught together by two teachers, of a subject of
  // its own for its class.
  const std::uint32_t ensemble = Cours(g.Matieres[1], 3, g.Professeurs[0]);
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(ensemble, g.Professeurs[1], GenreProfesseur,
                                                       Annee));
  ASSERT_TRUE(
      WinRelationCoursRessource::CreerRelation(ensemble, g.Classes[0], GenreClasse, Annee));
  ASSERT_TRUE(WinRelationCoursRessource::ModifierMatiereRelation(
      WinRelationCoursRessource::Unite().NumeroCourant(), g.Matieres[2]));
  ASSERT_TRUE(WinCours::AllerAuCours(ensemble));
  WinCours::Unite().Tampon()->CoEnseignement = true;
  WinCours::Unite().Tampon()->Periode = WinFrequence::SemaineA;
  WinCours::Unite().Tampon()->ChoixSemaine = 1;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  // A class whose rules between subjects concern every one of its courses,
  // and a course its own unavailability leaves no place.
  ASSERT_TRUE(WinClasse::CreerClasse("6Z"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinContrainteMatiereClasse::CreerContrainteMatiereClasse(
      classe, g.Matieres[1], g.Matieres[3], MatieresMaxJournee, 1, false, false));
  const std::uint32_t professeur = Professeur("Zoé");
  for (int i = 0; i < 12; ++i) {
    const std::uint32_t c = Cours(g.Matieres[1], 1, professeur);
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(c, classe, GenreClasse, Annee));
  }
  const std::uint32_t sansPlace = Cours(g.Matieres[3], 2, g.Professeurs[2]);
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Cours, sansPlace, D::GD_IndisponibiliteDure, 0,
                                    p.JoursParSemaine * parJour - 1, Annee));
  MemeVerificationQueLesTables(4);
}

// A teacher with one course more than his week holds fails; renamed so
// that he comes first by name, the next check names him so.
TEST_F(VerificateurModelePartage, ANameChangedIsSeenByTheNextCheck) {
  generateur::NouvelleBase(0);
  const std::uint32_t matiere = Matiere("MA");
  Professeur("Martin");
  const std::uint32_t p = Professeur("Zola");
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  for (std::int32_t i = 0; i <= infos.JoursParSemaine; ++i) Cours(matiere, infos.PlacesParJour, p);
  const auto verifier = [&](const char* nom) {
    const std::shared_ptr<TBaseVerification> base = LectureVerificateur::LireBaseCourante();
    ASSERT_EQ(base->Professeurs.size(), 2u);
    TVerificateurAcces acces(base);
    ASSERT_FALSE(acces.VerifierOccupation(GenreProfesseur, p));
    const auto i = TInterpretationEchec::Interpreter(acces.CederEchec(), base);
    ASSERT_NE(i, nullptr);
    std::string detail;
    i->DetailRessources(detail);
    EXPECT_EQ(detail, std::string("<p>Professeur : ") + nom + "</p>");
    EXPECT_EQ(base->Professeurs.front().Nom, std::string(nom) == "Zola" ? "Martin" : nom);
  };
  verifier("Zola");
  ChangerProfesseur(p, [](TProfesseur& k) { k.Nom = "Aaron"; });
  verifier("Aaron");
}

// The checker looks at the weeks selected for display only: a teacher with
// a course more than his week holds fails over the year, and has nothing
// to check once the weeks selected are the holidays of no course of his.
TEST_F(VerificateurModelePartage, TheWeeksSelectedForDisplayAreSeenByTheNextCheck) {
  generateur::NouvelleBase(0);
  const std::uint32_t matiere = Matiere("MA");
  const std::uint32_t p = Professeur("Dupont");
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  for (std::int32_t i = 0; i <= infos.JoursParSemaine; ++i)
    Cours(matiere, infos.PlacesParJour, p, TypeDomaineHebdomadaire::Intervalle(1, 40));
  const auto verifie = [&] {
    TVerificateurAcces acces(LectureVerificateur::LireBaseCourante());
    return acces.VerifierOccupation(GenreProfesseur, p);
  };
  const TypeDomaineHebdomadaire avant = WinDomaine::SemainesSelectionnees;
  WinDomaine::SemainesSelectionnees = Annee;
  EXPECT_FALSE(verifie());
  WinDomaine::SemainesSelectionnees = TypeDomaineHebdomadaire::Intervalle(45, 52);
  EXPECT_TRUE(verifie());
  WinDomaine::SemainesSelectionnees = avant;
}

// A class whose rule allows one place a day of two subjects, with six
// courses of one place: it fails while its links teach it one of those
// subjects, and passes once they teach it another one.
TEST_F(VerificateurModelePartage, TheSubjectOfALinkChangedIsSeenByTheNextCheck) {
  generateur::NouvelleBase(0);
  const std::uint32_t propre = Matiere("PR"), m1 = Matiere("M1"), m2 = Matiere("M2"),
                      autre = Matiere("AU");
  ASSERT_TRUE(WinClasse::CreerClasse("6A"));
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinContrainteMatiereClasse::CreerContrainteMatiereClasse(
      classe, m1, m2, MatieresMaxJournee, 1, false, false));
  const std::uint32_t p = Professeur("Dupont");
  std::vector<std::uint32_t> liens;
  for (int i = 0; i < 6; ++i) {
    const std::uint32_t c = Cours(propre, 1, p);
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(c, classe, GenreClasse, Annee));
    liens.push_back(WinRelationCoursRessource::Unite().NumeroCourant());
  }
  const auto enseigner = [&](std::uint32_t matiere) {
    for (const std::uint32_t l : liens)
      ASSERT_TRUE(WinRelationCoursRessource::ModifierMatiereRelation(l, matiere));
  };
  const auto verifie = [&] {
    TVerificateurAcces acces(LectureVerificateur::LireBaseCourante());
    return acces.VerifierMatieres(classe);
  };
  EXPECT_TRUE(verifie());
  enseigner(m1);
  EXPECT_FALSE(verifie());
  enseigner(autre);
  EXPECT_TRUE(verifie());
}

// A teacher whose courses leave two places of his week free passes; an
// unavailability of four places makes him fail; deleted, he passes again.
TEST_F(VerificateurModelePartage, AnUnavailabilityAddedOrDeletedIsSeenByTheNextCheck) {
  generateur::NouvelleBase(0);
  TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  for (int d = 0; d < 8; ++d) infos.MatinsNonTravailles[d] = infos.ApresMidisNonTravailles[d] = 0;
  infos.DemiPension.DemiPension = 0;
  infos.RecreationActive[0] = infos.RecreationActive[1] = 0;
  const std::uint32_t matiere = Matiere("MA");
  const std::uint32_t p = Professeur("Dupont");
  const std::int32_t jour = infos.PlacesParJour, jours = infos.JoursParSemaine;
  for (std::int32_t d = 0; d < jours; ++d) Cours(matiere, d == 0 ? jour - 2 : jour, p);
  const auto verifie = [&] {
    TVerificateurAcces acces(LectureVerificateur::LireBaseCourante());
    return acces.VerifierOccupation(GenreProfesseur, p);
  };
  EXPECT_TRUE(verifie());
  ASSERT_TRUE(WinDisponibilite::CreerDisponibilite(WinDisponibilite::GA_Professeur, p,
                                                   WinDisponibilite::GD_IndisponibiliteDure, 0, 3,
                                                   Annee));
  const std::uint32_t indisponibilite = WinDisponibilite::Unite().NumeroCourant();
  EXPECT_FALSE(verifie());
  ASSERT_TRUE(WinDisponibilite::Unite().AllerA(indisponibilite));
  ASSERT_TRUE(Xi::Supprimer(WinDisponibilite::Unite().Handle()));
  EXPECT_TRUE(verifie());
}

// Only the course table changes when a course is marked taught together:
// the copy follows it, as it follows a course placed by hand on a week of
// the fortnight (its week kind and label).
TEST_F(VerificateurModelePartage, ACourseChangedAloneIsSeenByTheNextCheck) {
  generateur::NouvelleBase(0);
  const std::uint32_t matiere = Matiere("MA");
  const std::uint32_t a = Professeur("A"), b = Professeur("B");
  const std::uint32_t c = Cours(matiere, 2, a);
  ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(c, b, GenreProfesseur, Annee));
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  WinCours::Unite().Tampon()->Periode = WinFrequence::SemaineQ;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  const auto cours = [&] { return *LectureVerificateur::LireBaseCourante()->CoursNumero(c); };
  EXPECT_FALSE(cours().CoEnseignement);
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  WinCours::Unite().Tampon()->CoEnseignement = true;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  EXPECT_TRUE(cours().CoEnseignement);
  ASSERT_TRUE(WinCours::AllerAuCours(c));
  const TCours k = *WinCours::Unite().Tampon();
  WinCours::PlacerCoursCourant(WinCours::Pose, k.EstExtrait, k.DomainePotentiel,
                               WinFrequence::SemaineA, 0);
  const TCoursVerif place = cours();
  EXPECT_EQ(place.Periode, WinFrequence::SemaineA);
  EXPECT_EQ(Decrire(*LectureVerificateur::LireBaseCourante()),
            Decrire(*tests::LireTablesVerificateur()));
}

}  // namespace
}  // namespace zem
