// The correspondence run between the small school and the GEP tables: each
// step with what it keeps, relinks or clears, and the matching of the
// course services with the GEP services.

#include <gtest/gtest.h>

#include "tests/exchange/gep/screens/CorrespondancesGEP.h"
#include "exchange/gep/screens/VizDeGEP.h"
#include "exchange/gep/tables/WinAlternanceGEP.h"
#include "model/courses/WinAlternance.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPreference.h"

namespace zem::tests::wingep {
namespace {

namespace Servi = WinServi;

class CorrespondanceDuRun : public CorrespondancesGEP {
 protected:
  template <class Rec>
  static void Vider(TTableDe<Rec>& table) {
    std::vector<std::uint32_t> n;
    for (auto c = table.Vue().Curseur(0); c.Suivant();) n.push_back(c.Numero());
    for (const std::uint32_t x : n) ASSERT_TRUE(table.Supprimer(x, true));
  }
  void SetUp() override {
    CorrespondancesGEP::SetUp();
    WinPreference::InfosBaseCourante().DenominateurAlternance = 36;
  }
  void TearDown() override {
    VizDeGEP::Services = {};
    VizDeGEP::AvecServices = false;
    Servi::LibererServicesGEP();
    CorrespondancesGEP::TearDown();
  }
  static std::uint32_t AlternanceGEP(const char* code, std::int32_t semaines) {
    TAlternanceGEP& a = *WinAlternanceGEP::Unite().Tampon();
    WinAlternanceGEP::InitialiserAlternanceGEP(a);
    a.Code = code;
    a.NombreSemaines = semaines;
    return WinAlternanceGEP::InsererAlternanceGEPCourante() ? WinAlternanceGEP::Unite().NumeroCourant() : 0;
  }
  static std::uint32_t Alternance(const char* code, std::uint32_t numerateur) {
    if (WinAlternance::AllerALAlternanceDeCode(code))
      return WinAlternance::FixerNumerateurAlternanceCourante(numerateur)
                 ? WinAlternance::Unite().NumeroCourant()
                 : 0;
    return WinAlternance::CreerAlternance(code, numerateur, WinAlternance::ToutesLesSemaines,
                                          WinDomaine::AnneeComplete)
               ? WinAlternance::Unite().NumeroCourant()
               : 0;
  }
  std::uint32_t ProfesseurGEPNomme(const char* numero, const char* nom) {
    const std::uint32_t p = ProfesseurGEP(numero);
    if (p == 0 || !WinProfesseurGEP::Unite().AllerA(p)) return 0;
    WinProfesseurGEP::Unite().Tampon()->Nom = nom;
    WinProfesseurGEP::Unite().Tampon()->Prenom = "A";
    return Xi::Modifier(WinProfesseurGEP::Unite().Handle()) ? p : 0;
  }
  static std::uint32_t Numerateur(std::uint32_t a) {
    return WinAlternance::Unite().Valeur(a, &TAlternance::Numerateur);
  }
  static void Lier(std::uint32_t professeur, std::uint32_t professeurGEP) {
    ASSERT_TRUE(RP::CreerRelationProfesseurProfesseurGEP(
        professeur, professeurGEP,
        WinProfesseurGEP::Unite().Valeur(professeurGEP, &TProfesseurGEP::NumeroIndividu)));
  }
  // A course of the teacher in the subject for that class or group, weekly
  // over the whole year, in an election modality.
  std::uint32_t CoursDe(std::uint32_t matiere, std::uint32_t professeur, std::uint8_t genre,
                        std::uint32_t ressource, std::uint8_t election = 2) {
    const std::uint32_t c = Cours(matiere, {{RC::Professeur, professeur}, {genre, ressource}});
    EXPECT_NE(c, 0u);
    EXPECT_TRUE(WinCours::Unite().AllerA(c));
    TCours& k = *WinCours::Unite().Tampon();
    k.Alternance = Alternance("S36", 36);
    k.ModaliteDElection = election;
    k.Duree = 2;
    k.IdentifiantCours = 1000 + c;
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    return c;
  }
  // A course left out of the services from now on.
  static void Ecarter(std::uint32_t cours) {
    ASSERT_TRUE(WinCours::Unite().AllerA(cours));
    WinCours::Unite().Tampon()->StatutCours = WinCours::ConseilDeClasse;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  static std::uint32_t Apparie(std::uint32_t cours) {
    const std::uint32_t s = Servi::ServiceGEPDuCours(cours);
    return s == 0 ? 0 : Servi::ServiceGEP(s).Apparie;
  }
  // The services summed again, the modalities first given their GEP
  // modality as the run does.
  static void Calculer() {
    VizDeGEP::CorrespondreModalites();
    Servi::LibererServicesGEP();
    Servi::CreerServicesGEP();
    Servi::CalculerServicesGEP(false);
    VizDeGEP::ReinitialiserServices();
  }
  // A GEP division whose number is not the class's, so that a search with
  // the one where the other is meant finds nothing.
  std::uint32_t DivisionAutreQue(std::uint32_t classe, const char* nom) {
    std::uint32_t d = Division(nom, false);
    if (d == classe) d = Division((std::string(nom) + "b").c_str(), false);
    return d;
  }
};

// ---- Single steps

// An alternation takes the GEP number of weeks, but the weekly one keeps its
// own when GEP counts more weeks than the base; GEP alternations missing
// from the base are made.
TEST_F(CorrespondanceDuRun, AlternationsTakeTheGEPWeeks) {
  struct TCas {
    const char* code;
    std::uint32_t avant;
    std::int32_t gep;
    std::uint32_t attendu;
  };
  const TCas cas[] = {{"H", 36, 37, 36}, {"H", 36, 30, 30}, {"Q", 18, 17, 17}, {"T1", 12, 12, 12}};
  for (const TCas& x : cas) {
    Vider(WinAlternanceGEP::Unite());
    const std::uint32_t a = Alternance(x.code, x.avant);
    ASSERT_NE(a, 0u) << x.code;
    ASSERT_NE(AlternanceGEP(x.code, x.gep), 0u);
    VizDeGEP::CorrespondreAlternances();
    EXPECT_EQ(Numerateur(a), x.attendu) << x.code << " " << x.gep;
  }
  ASSERT_NE(AlternanceGEP("S7", 7), 0u);
  ASSERT_NE(AlternanceGEP("Q2", 18), 0u);
  VizDeGEP::CorrespondreAlternances();
  ASSERT_TRUE(WinAlternance::AllerALAlternanceDeCode("S7"));
  EXPECT_EQ(WinAlternance::Unite().Tampon()->Numerateur, 7u);
  EXPECT_EQ(WinAlternance::Unite().Tampon()->ChoixFrequence, WinAlternance::ToutesLesSemaines);
  EXPECT_TRUE(WinAlternance::Unite().Tampon()->DomaineAlternance.Vide());
  if (WinAlternance::AllerALAlternanceDeCode("Q2")) {
    EXPECT_EQ(WinAlternance::Unite().Tampon()->Numerateur, 18u);
  }
}

// A subject keeps the GEP subject of its stored code; when that code is gone
// its short name finds the GEP subject of that code; a GEP subject no
// subject stands for makes one.
TEST_F(CorrespondanceDuRun, ASubjectIsRelinkedByItsShortName) {
  const std::uint32_t ma = Matiere("MA"), fr = Matiere("FR");
  const std::uint32_t gepMA = MatiereGEP("MA", "MATHEMATIQUES");
  const std::uint32_t gepFR = MatiereGEP("0201", "FRANCAIS");
  ASSERT_TRUE(RM::CreerRelationMatiereMatiereGEP(ma, maths_, "0999", "0999"));
  ASSERT_TRUE(RM::CreerRelationMatiereMatiereGEP(fr, gepFR, "0201", "0201"));
  VizDeGEP::CorrespondreMatieres();
  EXPECT_EQ(RM::MatiereGEPDeMatiere(ma, etab_), gepMA);
  EXPECT_EQ(RM::MatiereGEPDeMatiere(fr, etab_), gepFR);
  for (const std::uint32_t m : {maths_, gepMA, gepFR}) EXPECT_TRUE(TraiteMatiere(m)) << m;
  // The GEP subject "0613" left alone made its subject.
  ASSERT_TRUE(WinMatiere::AllerALaMatiereDeCode("0613"));
  const std::uint32_t creee = WinMatiere::Unite().NumeroCourant();
  EXPECT_EQ(RM::MatiereGEPDeMatiere(creee, etab_), maths_);
  EXPECT_EQ(WinMatiere::Unite().Valeur(creee, &TMatiere::Libelle), "MATHS");
  // Not twice the same day, for the whole school.
  EXPECT_TRUE(WinContrainteMatiereClasse::AllerALaContrainteMatiereClasse(0, creee, creee,
                                                                         WinContrainteMatiereClasse::MemeJournee));
  EXPECT_EQ(RM::NombreDeMatieresDeMatiereGEP(maths_), 1u);
}

// Two GEP teachers of the same names, the teacher linked to the second: he
// keeps it, and the first finds no teacher.
TEST_F(CorrespondanceDuRun, OfTwoHomonymGEPTeachersTheLinkedOneStays) {
  const std::uint32_t a = Professeur("DUPONT");
  auto homonyme = [this](const char* numero, const char* nom) {
    const std::uint32_t p = ProfesseurGEPNomme(numero, nom);
    EXPECT_NE(p, 0u);
    return p;
  };
  const std::uint32_t p1 = homonyme("1111111111", "DUPONT"), p2 = homonyme("2222222222", "DUPONT");
  Lier(a, p2);
  VizDeGEP::CorrespondreProfesseurs();
  EXPECT_EQ(RP::ProfesseurGEPDeProfesseur(a, etab_), p2);
  EXPECT_EQ(RP::NombreDeProfesseursDeProfesseurGEP(p1), 0u);
  EXPECT_TRUE(TraiteProf(p2));
  EXPECT_FALSE(TraiteProf(p1));
  // Without links, the teacher of the GEP teacher's names takes it, and a
  // GEP teacher of the names of a linked teacher stays alone.
  const std::uint32_t b = Professeur("MARTIN");
  const std::uint32_t q = homonyme("3333333333", "MARTIN");
  VizDeGEP::CorrespondreProfesseurs();
  EXPECT_EQ(RP::ProfesseurGEPDeProfesseur(b, etab_), q);
  EXPECT_EQ(RP::ProfesseurGEPDeProfesseur(a, etab_), p2);
  EXPECT_EQ(RP::NombreDeProfesseursDeProfesseurGEP(p1), 0u);
}

// The election modality of a course among the modes its classes' formations
// allow for its subject: the lowest when not allowed; the union of the
// classes' sets when they have none in common.
TEST_F(CorrespondanceDuRun, TheElectionModeOfCoursesFollowsTheFormations) {
  const std::uint32_t ma = Matiere("MA");
  ASSERT_TRUE(RM::CreerRelationMatiereMatiereGEP(ma, maths_, "0613", "0613"));
  const std::uint32_t d5B = Division("5B", false);
  const std::uint32_t mef6 = ArticleMEFGEP("10010012110"), mef5 = ArticleMEFGEP("10010012111");
  ASSERT_TRUE(WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(d6A_, mef6));
  ASSERT_TRUE(WinRelationDivisionMEFGEP::CreerRelationDivisionMEFGEP(d5B, mef5));
  // 6A: Obligatoire or Facultative; 5B: Extra only.
  ASSERT_TRUE(WinRelationMatiereMEFGEP::CreerRelationMatiereMEFGEP(maths_, mef6, 3));
  ASSERT_TRUE(WinRelationMatiereMEFGEP::CreerRelationMatiereMEFGEP(maths_, mef6, 2));
  ASSERT_TRUE(WinRelationMatiereMEFGEP::CreerRelationMatiereMEFGEP(maths_, mef5, 5));
  LierClasse(e_.c6A, d6A_);
  LierClasse(e_.c5B, d5B);
  struct TCas {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
    std::uint8_t avant, apres;
  };
  const TCas cas[] = {
      {{{RC::Classe, e_.c6A}}, 4, 2},
      {{{RC::Classe, e_.c6A}}, 3, 3},
      {{{RC::PartieDeClasse, e_.g1}}, 4, 2},
      {{{RC::Classe, e_.c6A}, {RC::Classe, e_.c5B}}, 5, 5},
      {{{RC::Classe, e_.c6A}, {RC::Classe, e_.c5B}}, 4, 2},
      {{{RC::Classe, e_.c5B}}, 3, 5},
  };
  std::vector<std::uint32_t> cours;
  for (const TCas& x : cas) {
    cours.push_back(Cours(ma, x.ressources));
    ASSERT_NE(cours.back(), 0u);
    WinCours::Unite().Modifier(cours.back(), WinCours::ChampModaliteDElection, x.avant);
  }
  VizDeGEP::CorrespondreModalitesElectionCours();
  for (std::size_t i = 0; i < cours.size(); ++i)
    EXPECT_EQ(WinCours::Unite().Valeur(cours[i], &TCours::ModaliteDElection), cas[i].apres) << i;
}

// A class takes the GEP division of its division name, else of its own
// name; the divisions left without class are counted.
TEST_F(CorrespondanceDuRun, ClassesFindTheirDivisionsByName) {
  const std::uint32_t d5B = Division("5B", false);
  Division("4C", false);
  Division("3D", true);
  VizDeGEP::CorrespondreDivisions();
  EXPECT_EQ(WinClasse::Unite().Valeur(e_.c6A, &TClasse::DivisionGEP), d6A_);
  EXPECT_EQ(WinClasse::Unite().Valeur(e_.c5B, &TClasse::DivisionGEP), d5B);
  EXPECT_TRUE(TraiteDivision(d6A_));
  EXPECT_EQ(VizDeGEP::NombreDivisionsSansClasse, 1u);
}

// A group takes the GEP group of its GEP group name when it matches it;
// otherwise its link goes. The
// groups left without GEP group find the one of their own name.
TEST_F(CorrespondanceDuRun, GroupsFindTheirGEPGroupByName) {
  const std::uint32_t d5B = Division("5B", false), ang = Division("6A ANG", true);
  ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(false, d6A_, ang));
  LierClasse(e_.c6A, d6A_);
  LierClasse(e_.c5B, d5B);
  const std::uint32_t euro = GroupeGEP("EURO");
  for (const std::uint32_t d : {d5B, ang})
    ASSERT_TRUE(WinRelationGroupeDivisionGEP::CreerRelationGroupeDivisionGEP(true, euro, d));
  struct TCas {
    std::uint32_t groupe;
    bool lie;
  };
  for (const TCas& x : {TCas{e_.euro, true}, TCas{e_.soutien, false}}) {
    ShortString<16> nom;
    nom = "EURO";
    ASSERT_TRUE(WinGroupe::Unite().AllerA(x.groupe));
    ASSERT_TRUE(WinGroupe::Unite().Modifier(x.groupe, WinGroupe::ChampNomGroupeGEP, nom));
    VizDeGEP::CorrespondreGroupe();
    EXPECT_EQ(WinGroupe::Unite().Valeur(x.groupe, &TGroupe::GroupeGEP), x.lie ? euro : 0u) << x.groupe;
    EXPECT_TRUE(TraiteGroupe(euro));
  }
  // Unlinked, the group of the GEP group's name takes it again.
  ASSERT_TRUE(WinGroupe::Unite().AllerA(e_.euro));
  ASSERT_TRUE(WinGroupe::ModifierGroupeGEPGroupeCourant(0));
  WinGroupeGEP::Unite().Modifier(euro, WinGroupeGEP::ChampTraite, false);
  VizDeGEP::RelierGroupesGEP();
  EXPECT_EQ(WinGroupe::Unite().Valeur(e_.euro, &TGroupe::GroupeGEP), euro);
  EXPECT_TRUE(TraiteGroupe(euro));
}

// ---- Services

// The exact pass seeks the record of the GEP division or group the service
// is given to, with the teacher linked to its GEP teacher.
TEST_F(CorrespondanceDuRun, TheExactPassFindsTheRecordOfTheGEPDivision) {
  const std::uint32_t ma = Matiere("0613");
  ASSERT_TRUE(RM::CreerRelationMatiereMatiereGEP(ma, maths_, "0613", "0613"));
  const std::uint32_t d = DivisionAutreQue(e_.c6A, "6X");
  ASSERT_NE(d, e_.c6A);
  LierClasse(e_.c6A, d);
  const std::uint32_t prof = Professeur("DURAND"), pg = ProfesseurGEP("1111111111");
  Lier(prof, pg);
  struct TCas {
    std::uint8_t election;
    bool trouve;
  };
  for (const TCas& x : {TCas{2, true}, TCas{3, false}}) {
    Vider(SG::Unite());
    const std::uint32_t s = Service("S1", false, d, 2);
    SG::Unite().Modifier(s, SG::ChampProfesseurGEP, pg);
    const std::uint32_t c = CoursDe(ma, prof, RC::Classe, e_.c6A, x.election);
    Calculer();
    EXPECT_FALSE(Traite(s));
    VizDeGEP::ChercherServicesExacts();
    EXPECT_EQ(Apparie(c), x.trouve ? s : 0u) << int(x.election);
    EXPECT_EQ(Traite(s), x.trouve);
    Ecarter(c);
  }
}

// The course passes: a class's course takes the service of its class's
// division, a group's course the service of its GEP group; a service of
// another election mode or kind is left.
TEST_F(CorrespondanceDuRun, TheCoursePassesForClassesThenGroups) {
  const std::uint32_t ma = Matiere("0613");
  ASSERT_TRUE(RM::CreerRelationMatiereMatiereGEP(ma, maths_, "0613", "0613"));
  LierClasse(e_.c6A, d6A_);
  const std::uint32_t gg = GroupeGEP("EURO");
  LierGroupe(e_.euro, gg);
  const std::uint32_t prof = Professeur("DURAND"), pg = ProfesseurGEP("1111111111");
  Lier(prof, pg);
  struct TCas {
    std::uint8_t genre;
    std::uint32_t ressource;
    bool serviceDeGroupe;
    std::uint8_t election;
    bool lie;
  };
  const TCas cas[] = {
      {RC::Classe, e_.c6A, false, 2, true},
      {RC::Classe, e_.c6A, true, 2, false},
      {RC::Classe, e_.c6A, false, 3, false},
      {RC::Groupe, e_.euro, true, 2, true},
      {RC::Groupe, e_.euro, false, 2, false},
  };
  for (const TCas& x : cas) {
    Vider(SG::Unite());
    Vider(CS::Unite());
    const std::uint32_t s = Service("S1", x.serviceDeGroupe, x.serviceDeGroupe ? gg : d6A_, 2);
    SG::Unite().Modifier(s, SG::ChampProfesseurGEP, pg);
    const std::uint32_t c = CoursDe(ma, prof, x.genre, x.ressource, x.election);
    Calculer();
    VizDeGEP::CorrespondreCoursAuxServices();
    EXPECT_EQ(Apparie(c), x.lie ? s : 0u) << int(x.genre) << " " << x.serviceDeGroupe << " " << int(x.election);
    EXPECT_EQ(CS::AllerALaRelationCoursServiceGEP(c, s), x.lie);
    EXPECT_EQ(Traite(s), x.lie);
    Ecarter(c);
  }
}

// Records linked to one service become one: the first keeps the sum of the
// four totals, and the courses of the others count in it.
TEST_F(CorrespondanceDuRun, RecordsOfOneServiceAreMerged) {
  const std::uint32_t ma = Matiere("0613");
  const std::uint32_t prof = Professeur("DURAND"), autre = Professeur("BERNARD");
  const std::uint32_t c1 = CoursDe(ma, prof, RC::Classe, e_.c6A);
  const std::uint32_t c2 = CoursDe(ma, prof, RC::Classe, e_.c5B);
  const std::uint32_t c3 = CoursDe(ma, autre, RC::Classe, e_.c5B);
  Calculer();
  ASSERT_EQ(Servi::NombreServicesGEP(), 3u);
  const std::uint32_t r1 = Servi::ServiceGEPDuCours(c1), r2 = Servi::ServiceGEPDuCours(c2),
                      r3 = Servi::ServiceGEPDuCours(c3);
  const std::int32_t d1 = Servi::ServiceGEP(r1).DureeHebdomadaire, d2 = Servi::ServiceGEP(r2).DureeHebdomadaire;
  const std::uint32_t s = Service("S1", false, d6A_), t = Service("S2", false, d6A_, 3);
  Servi::ServiceGEPModifiable(r1).Apparie = s;
  Servi::ServiceGEPModifiable(r2).Apparie = s;
  Servi::ServiceGEPModifiable(r3).Apparie = t;
  VizDeGEP::FusionnerServices();
  ASSERT_EQ(Servi::NombreServicesGEP(), 2u);
  EXPECT_EQ(Servi::ServiceGEPDuCours(c1), Servi::ServiceGEPDuCours(c2));
  EXPECT_NE(Servi::ServiceGEPDuCours(c1), Servi::ServiceGEPDuCours(c3));
  EXPECT_EQ(Servi::ServiceGEP(Servi::ServiceGEPDuCours(c1)).DureeHebdomadaire, d1 + d2);
  EXPECT_EQ(Apparie(c3), t);
}

// Records without service are numbered after the highest service number,
// which, for several establishments, comes from the services' own numbers:
// a number that is not a letter and a number raises nothing.
TEST_F(CorrespondanceDuRun, RecordsWithoutServiceAreNumberedAfterTheLastService) {
  const std::uint32_t ma = Matiere("0613");
  const std::uint32_t prof = Professeur("DURAND");
  const std::uint32_t c1 = CoursDe(ma, prof, RC::Classe, e_.c6A);
  const std::uint32_t c2 = CoursDe(ma, prof, RC::Classe, e_.c5B);
  struct TCas {
    bool multi;
    std::vector<const char*> numeros;
    std::uint32_t dernier, premier;
  };
  const TCas cas[] = {
      {false, {"S12"}, 40, 41},
      {true, {"S12", "A7"}, 40, 13},
      {true, {"AB", "S3", "12", "XY1"}, 40, 4},
  };
  for (const TCas& x : cas) {
    Vider(SG::Unite());
    std::uint8_t election = 0;
    for (const char* n : x.numeros) ASSERT_NE(Service(n, true, 0, ++election), 0u) << n;
    Calculer();
    WinPreference::InfosBaseCourante().DernierNumeroServiceGEP = x.dernier;
    VizDeGEP::RelierServices(x.multi);
    std::vector<std::uint32_t> ordres = {Servi::ServiceGEP(Servi::ServiceGEPDuCours(c1)).NumeroOrdre,
                                         Servi::ServiceGEP(Servi::ServiceGEPDuCours(c2)).NumeroOrdre};
    std::sort(ordres.begin(), ordres.end());
    EXPECT_EQ(ordres, (std::vector<std::uint32_t>{x.premier, x.premier + 1})) << x.numeros.size();
  }
}

// After the correspondence of an existing base, the only teacher of a
// course linked to a group service takes the GEP group's name; a course of
// two teachers or of a division service keeps its own.
TEST_F(CorrespondanceDuRun, TheOnlyTeacherTakesTheNameOfTheServicesGEPGroup) {
  const std::uint32_t ma = Matiere("MA");
  const std::uint32_t gg = GroupeGEP("EURO");
  const std::uint32_t p1 = Professeur("DURAND"), p2 = Professeur("BERNARD");
  const std::uint32_t sg = Service("S1", true, gg), sd = Service("S2", false, d6A_);
  struct TCas {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
    std::uint32_t service;
    const char* attendu;
  };
  const TCas cas[] = {
      {{{RC::Professeur, p1}, {RC::Classe, e_.c6A}}, sg, "EURO"},
      {{{RC::Professeur, p1}, {RC::Professeur, p2}, {RC::Classe, e_.c6A}}, sg, "X"},
      {{{RC::Professeur, p1}, {RC::Classe, e_.c6A}}, sd, "X"},
  };
  std::vector<std::uint32_t> cours;
  for (const TCas& x : cas) {
    cours.push_back(Cours(ma, x.ressources));
    ASSERT_NE(cours.back(), 0u);
    for (const std::uint32_t l : RC::RelationsDuCours(cours.back(), RC::Professeur)) {
      ShortString<16> x16;
      x16 = "X";
      ASSERT_TRUE(RC::Unite().Modifier(l, RC::ChampNomGroupe, x16));
    }
    ASSERT_TRUE(CS::CreerRelationCoursServiceGEP(cours.back(), x.service));
  }
  VizDeGEP::CorrigerNomsDeGroupeDesProfesseurs();
  for (std::size_t i = 0; i < cours.size(); ++i)
    EXPECT_EQ(NomGroupeDuProfesseur(cours[i], p1), cas[i].attendu) << i;
}

// The whole run with services links the course to its service and gives the
// base back its number of weeks, whatever the reading gave it.
TEST_F(CorrespondanceDuRun, TheRunKeepsTheBasesWeeks) {
  const std::uint32_t ma = Matiere("0613");
  ASSERT_TRUE(RM::CreerRelationMatiereMatiereGEP(ma, maths_, "0613", "0613"));
  const std::uint32_t prof = Professeur("DURAND"), pg = ProfesseurGEP("1111111111");
  Lier(prof, pg);
  LierClasse(e_.c6A, d6A_);
  const std::uint32_t s = Service("S1", false, d6A_);
  SG::Unite().Modifier(s, SG::ChampProfesseurGEP, pg);
  const std::uint32_t c = CoursDe(ma, prof, RC::Classe, e_.c6A);
  int importe = 0;
  VizDeGEP::Services.ImporterNombreDeSemainesGEP = [&] {
    ++importe;
    WinPreference::InfosBaseCourante().DenominateurAlternance = 37;
  };
  ASSERT_EQ(WinCompactageCours::NiveauSuspension, 0);
  VizDeGEP::CorrespondanceGEP(true, true);
  // Compaction stays set aside for the caller (the export) to resume.
  EXPECT_EQ(WinCompactageCours::NiveauSuspension, 1);
  WinCompactageCours::ReprendreCompactage(false);
  EXPECT_EQ(importe, 1);
  EXPECT_EQ(WinPreference::InfosBaseCourante().DenominateurAlternance, 36);
  EXPECT_EQ(Apparie(c), s);
  EXPECT_TRUE(Traite(s));
  EXPECT_EQ(WinClasse::Unite().Valeur(e_.c6A, &TClasse::DivisionGEP), d6A_);
}

}  // namespace
}  // namespace zem::tests::wingep

namespace zem::tests::wingep {
namespace {

// Before the services are summed, a course of two classes is given the
// group of its classes and the head counts are counted again with that
// group, so that its service is the group's, as GEP has it, and not its
// first class's.
TEST_F(CorrespondanceDuRun, TheRunWithServicesCountsACourseOfTwoClassesOnTheGroupItIsGiven) {
  const std::uint32_t ma = Matiere("0613");
  ASSERT_TRUE(RM::CreerRelationMatiereMatiereGEP(ma, maths_, "0613", "0613"));
  const std::uint32_t prof = Professeur("DURAND");
  LierClasse(e_.c6A, d6A_);
  const std::int32_t effectifs[] = {20, 25};
  const std::uint32_t classes[] = {e_.c6A, e_.c5B};
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(WinClasse::AllerALaClasse(classes[i]));
    WinClasse::Unite().Tampon()->Effectif = effectifs[i];
    ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  }
  const std::uint32_t c = CoursDe(ma, prof, RC::Classe, e_.c6A);
  ASSERT_TRUE(RC::CreerRelation(c, e_.c5B, RC::Classe, WinDomaine::AnneeComplete));
  ASSERT_TRUE(RC::RelationsDuCours(c, RC::Groupe).empty());
  WinEffectif::DetruireStockEffectifs();
  VizDeGEP::CorrespondanceGEP(true, true);
  WinCompactageCours::ReprendreCompactage(false);
  const std::vector<std::uint32_t> groupes = RC::RelationsDuCours(c, RC::Groupe);
  ASSERT_EQ(groupes.size(), 1u);
  const std::uint32_t g = RC::Unite().Valeur(groupes.front(), &TRelationCoursRessource::Ressource);
  EXPECT_TRUE(WinRelationGroupeComposante::ExisteComposanteDuGroupe(g, RC::Classe, e_.c6A));
  EXPECT_TRUE(WinRelationGroupeComposante::ExisteComposanteDuGroupe(g, RC::Classe, e_.c5B));
  const std::uint32_t s = Servi::ServiceGEPDuCours(c);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(Servi::ServiceGEP(s).GenreDivision, Servi::DivisionGroupe);
  EXPECT_EQ(Servi::ServiceGEP(s).Division, g);
  EXPECT_EQ(WinEffectif::EffectifRessource(TGenreRessource::Groupe, g), 45u);
}

// A run under the wait window ends with every list's selection cleared and
// the current display's list refreshed, keeping its rows' selection; a run
// at once (inside another operation) leaves both to its caller.
TEST_F(CorrespondanceDuRun, ARunUnderTheWaitWindowClearsTheSelectionsAndRefreshesTheDisplay) {
  struct TCas {
    const char* nom;
    bool direct;
    std::vector<std::string> actualisations;
    bool selectionVidee;
  };
  const TCas cas[] = {{"under the wait window", false, {"1/1"}, true},
                      {"at once", true, {}, false}};
  for (const TCas& x : cas) {
    SCOPED_TRACE(x.nom);
    AffichageQuiCompte affichage;
    for (const std::uint32_t genre : {2u, 7u, 15u}) {
      Traces::ViderListe(WinAffichage::InfosListe(genre).Selection);
      Traces::InsererTrie(genre + 1, WinAffichage::InfosListe(genre).Selection);
    }
    VizDeGEP::CorrespondanceGEP(false, x.direct);
    EXPECT_EQ(affichage.Actualisations, x.actualisations);
    for (const std::uint32_t genre : {2u, 7u, 15u})
      EXPECT_EQ(WinAffichage::InfosListe(genre).Selection.Nombre, x.selectionVidee ? 0u : 1u) << genre;
  }
  WinAffichage::ViderSelectionsListes();
}

}  // namespace
}  // namespace zem::tests::wingep
