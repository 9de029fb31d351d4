// The class absence model behind the actualised timetables: which courses
// of a resource an absence touches at each place of the shown week, the
// replacements of a teacher, the marks of course blocks, and the period
// given back when the display is left.

#include "features/absences/AbsencesDeTest.h"
#include "features/absences/WinGrilleAbsenceClasse.h"
#include "features/absences/WinPlAbs.h"
#include "framework/Traduction.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/relations/WinPartition.h"
#include "model/resources/WinSalle.h"
#include "model/EcoleDeTest.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"

namespace zem::tests {
namespace {

namespace M = WinGrilleAbsenceClasse;
namespace RCR = WinRelationCoursRessource;

class GrilleAbsenceClasse : public Absen {
 protected:
  void SetUp() override {
    Absen::SetUp();
    ASSERT_TRUE(WinClasse::CreerClasse("3A"));
    classe_ = WinClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinPartition::CreerPartition("Demi", classe_, false));
    const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
    ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("3A-G1", classe_, partition, false));
    partie_ = WinPartieDeClasse::Unite().NumeroCourant();
    ASSERT_TRUE(WinSalle::CreerSalle("S1"));
    salle_ = WinSalle::Unite().NumeroCourant();
    Semaine(3);
  }
  void TearDown() override {
    WA::InitialiserSemainesAffichees();
    Absen::TearDown();
  }
  void Semaine(int w) {
    semaines_ = TypeDomaineHebdomadaire{};
    semaines_.Inclure(w);
  }
  void Lier(std::uint32_t cours, std::uint32_t ressource, std::uint8_t genre) {
    EXPECT_TRUE(
        RCR::CreerRelation(cours, ressource, genre, TypeDomaineHebdomadaire::Intervalle(1, 52)));
  }
  // The entries of a week place as (course, absence, replacement).
  using Entree = std::tuple<std::uint32_t, std::uint32_t, bool>;
  std::vector<Entree> Entrees(std::int32_t place) const {
    std::vector<Entree> v;
    const TPlaceAbsenceClasse& c = modele_.Cellule(place);
    for (std::size_t i = 0; i < c.Cours.size(); ++i)
      v.emplace_back(c.Cours[i], c.Absences[i], static_cast<bool>(c.EstRemplacement[i]));
    return v;
  }
  // The week places of the model that hold an entry.
  std::vector<std::int32_t> PlacesMarquees() const {
    std::vector<std::int32_t> v;
    for (std::int32_t p = 0; p < S; ++p)
      if (!modele_.Cellule(p).Cours.empty()) v.push_back(p);
    return v;
  }
  void Remplir(std::uint8_t genre, std::uint32_t numero, bool parties = true,
               bool classes = true) {
    M::RemplirModele(modele_, genre, numero, parties, classes, semaines_);
  }
  void Frequence(std::uint32_t cours, std::uint8_t periode) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    WinCours::Unite().Tampon()->Periode = periode;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  static std::int32_t C(std::int32_t g, int semaine) {
    return WA::PlaceAbsenceDePlaceGrille(g, semaine);
  }

  TModeleAbsenceClasse modele_;
  TypeDomaineHebdomadaire semaines_{};
  std::uint32_t classe_ = 0, partie_ = 0, salle_ = 0;
};

TEST_F(GrilleAbsenceClasse, AnAbsenceMarksOnlyTheCoursePlacesItCoversInTheShownWeek) {
  // Dupont's course on Tuesday slots 2 to 5 of 3A, every week but week 5.
  struct Cas {
    const char* nom;
    std::int32_t debut, fin;  // calendar places of the absence
    int semaine;              // the week shown
    std::vector<std::int32_t> places;
  };
  const std::int32_t m2 = Mardi + 2;
  for (const Cas& k : {
           Cas{"the whole course", C(Mardi, 3), C(Mardi + 9, 3), 3, {m2, m2 + 1, m2 + 2, m2 + 3}},
           Cas{"from the middle of the course", C(Mardi + 4, 3), C(Mardi + 9, 3), 3,
               {m2 + 2, m2 + 3}},
           Cas{"ending before the course", C(Mardi, 3), C(Mardi + 1, 3), 3, {}},
           Cas{"from an earlier week", C(0, 2), C(Mardi + 3, 3), 3, {m2, m2 + 1}},
           Cas{"into a later week", C(Mardi + 5, 3), C(Mercredi, 4), 3, {m2 + 3}},
           Cas{"another week shown", C(Mardi, 3), C(Mardi + 9, 3), 4, {}},
           Cas{"a week the course does not run", C(Mardi, 5), C(Mardi + 9, 5), 5, {}},
       }) {
    SCOPED_TRACE(k.nom);
    A::SupprimerToutesLesAbsences();
    const std::uint32_t cours = Cours({dupont_}, m2, 4);
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    WinCours::Unite().Tampon()->DomaineCours.Exclure(5);
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    Lier(cours, classe_, RCR::Classe);
    const std::uint32_t absence = Absence(dupont_, k.debut, k.fin);
    Semaine(k.semaine);
    Remplir(RCR::Classe, classe_);
    EXPECT_EQ(PlacesMarquees(), k.places);
    for (std::int32_t p : k.places) EXPECT_EQ(Entrees(p), (std::vector<Entree>{{cours, absence, false}}));
    Remplir(RCR::Professeur, dupont_);
    EXPECT_EQ(PlacesMarquees(), k.places) << "the teacher's own timetable";
    ASSERT_TRUE(WinCours::SupprimerCours(cours, true));
  }
}

// A course block cut into segments of one outcome, for the class and for
// each of its teachers.
// A segment names the absent teachers it shows with who replaces each, and
// the replacement's subject; two substitutes one after the other make two
// segments, whatever their common title.
TEST_F(GrilleAbsenceClasse, ASegmentHoldsItsEntriesAndTheirSubstitutes) {
  using VueSegment = std::tuple<int, std::int32_t, std::int32_t,
                         std::vector<std::pair<std::uint32_t, std::uint32_t>>, std::uint32_t>;
  const auto vues = [](const std::vector<M::TSegmentAbsenceClasse>& segments) {
    std::vector<VueSegment> v;
    for (const M::TSegmentAbsenceClasse& x : segments)
      v.emplace_back(x.Genre, x.Premiere, x.Derniere, x.Professeurs, x.Matiere);
    return v;
  };
  const std::int32_t m = Mardi + 2;
  const std::uint32_t cours = Cours({dupont_}, m, 6);
  Frequence(cours, WinFrequence::SemaineAB);
  Lier(cours, classe_, RCR::Classe);
  // Places 2-3 Durand in maths, 4 Martin, 5 nobody, 6-7 held.
  ASSERT_TRUE(A::CreerAbsence(C(m, 3), C(m + 1, 3), motif_, dupont_,
                              static_cast<std::int32_t>(durand_), maths_));
  ASSERT_TRUE(A::CreerAbsence(C(m + 2, 3), C(m + 2, 3), motif_, dupont_,
                              static_cast<std::int32_t>(martin_), matiere_));
  Absence(dupont_, C(m + 3, 3), C(m + 3, 3));
  Remplir(RCR::Classe, classe_);
  using E = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  EXPECT_EQ(vues(M::SegmentsBloc(modele_, cours, m, 6)),
            (std::vector<VueSegment>{{4, m, m + 1, E{{dupont_, durand_}}, maths_},
                              {4, m + 2, m + 2, E{{dupont_, martin_}}, matiere_},
                              {2, m + 3, m + 3, E{{dupont_, 0}}, 0},
                              {1, m + 4, m + 5, E{}, 0}}));
  // Durand's own timetable: the course he takes over, from Dupont.
  Remplir(RCR::Professeur, durand_);
  EXPECT_EQ(vues(M::SegmentsBloc(modele_, cours, m, 2)),
            (std::vector<VueSegment>{{6, m, m + 1, E{{dupont_, durand_}}, maths_}}));
}

TEST_F(GrilleAbsenceClasse, ABlockIsCutIntoSegmentsOfOneOutcome) {
  using Segment = std::tuple<int, std::int32_t, std::int32_t, std::string, std::string>;
  const auto vues = [](const std::vector<M::TSegmentAbsenceClasse>& segments) {
    std::vector<Segment> v;
    for (const M::TSegmentAbsenceClasse& x : segments)
      v.emplace_back(x.Genre, x.Premiere, x.Derniere, x.Titre, x.SousTitre);
    return v;
  };
  const auto t = [](const char* cle) { return Traduction::Traduire(cle); };
  const std::string martin = "(" + P::LibelleProfesseur(martin_, 3) + ")";
  const std::string deDupont = t("FicBlocsDE") + " " + P::LibelleProfesseur(dupont_, 3);
  // Dupont's class course on Tuesday slots 2 to 7; absent on slots 2 to 5:
  // the first two places held by Durand, the next nothing decided.
  const std::int32_t m = Mardi + 2;
  const std::uint32_t cours = Cours({dupont_}, m, 6);
  Frequence(cours, WinFrequence::SemaineAB);
  Lier(cours, classe_, RCR::Classe);
  Absence(dupont_, C(m, 3), C(m + 1, 3), static_cast<std::int32_t>(durand_));
  Absence(dupont_, C(m + 2, 3), C(m + 3, 3));
  Remplir(RCR::Classe, classe_);
  EXPECT_EQ(vues(M::SegmentsBloc(modele_, cours, m, 6)),
            (std::vector<Segment>{{4, m, m + 1, t("FicBlocsRemplacement"), ""},
                              {2, m + 2, m + 3, t("FicBlocsHorsEtablissement"), ""},
                              {1, m + 4, m + 5, "", ""}}));
  Remplir(RCR::Professeur, dupont_);
  EXPECT_EQ(vues(M::SegmentsBloc(modele_, cours, m, 6)),
            (std::vector<Segment>{{5, m, m + 3, t("FicBlocsAbsent"), ""}, {1, m + 4, m + 5, "", ""}}));
  Remplir(RCR::Professeur, durand_);
  EXPECT_EQ(vues(M::SegmentsBloc(modele_, cours, m, 2)),
            (std::vector<Segment>{{6, m, m + 1, t("FicBlocsRemplacement"), deDupont}}));

  // A co-taught course of Dupont and Martin on Thursday, two places:
  // Martin's part cancelled on the first, a study hall on the second.
  A::SupprimerToutesLesAbsences();
  const std::uint32_t co = Cours({dupont_, martin_}, Jeudi, 2, true);
  Lier(co, classe_, RCR::Classe);
  Absence(martin_, C(Jeudi, 3), C(Jeudi, 3), -2);
  Absence(martin_, C(Jeudi + 1, 3), C(Jeudi + 1, 3), -1);
  Remplir(RCR::Classe, classe_);
  EXPECT_EQ(vues(M::SegmentsBloc(modele_, co, Jeudi, 2)),
            (std::vector<Segment>{{2, Jeudi, Jeudi, t("FicBlocsHorsEtablissement"), ""},
                              {3, Jeudi + 1, Jeudi + 1, t("FicBlocsPermanence"), ""}}));
  Remplir(RCR::Professeur, dupont_);
  EXPECT_EQ(vues(M::SegmentsBloc(modele_, co, Jeudi, 2)),
            (std::vector<Segment>{{5, Jeudi, Jeudi, t("FicBlocsAnnule"), martin},
                              {3, Jeudi + 1, Jeudi + 1, t("FicBlocsPermanence"), martin}}));
  // Nothing decided for Martin: the class keeps the course with Dupont.
  A::SupprimerToutesLesAbsences();
  Absence(martin_, C(Jeudi, 3), C(Jeudi + 1, 3));
  Remplir(RCR::Classe, classe_);
  EXPECT_EQ(vues(M::SegmentsBloc(modele_, co, Jeudi, 2)), (std::vector<Segment>{{7, Jeudi, Jeudi + 1, "", ""}}));
}

TEST_F(GrilleAbsenceClasse, EachAbsenceAndEachWayToTheCourseGivesItsOwnEntry) {
  // A class course with two teachers both absent: two entries a place.
  const std::uint32_t cours = Cours({dupont_, martin_}, 0, 2);
  Lier(cours, classe_, RCR::Classe);
  const std::uint32_t a1 = Absence(dupont_, C(0, 3), C(1, 3));
  const std::uint32_t a2 = Absence(martin_, C(0, 3), C(1, 3));
  Remplir(RCR::Classe, classe_);
  EXPECT_EQ(Entrees(0), (std::vector<Entree>{{cours, a1, false}, {cours, a2, false}}));
  EXPECT_EQ(Entrees(1), Entrees(0));

  // A course of the part alone shows on the class's grid with its parts
  // only; a course of both the class and the part is listed twice.
  const std::uint32_t dePartie = Cours({durand_}, Jeudi, 1);
  Lier(dePartie, partie_, RCR::PartieDeClasse);
  Lier(cours, partie_, RCR::PartieDeClasse);
  const std::uint32_t a3 = Absence(durand_, C(Jeudi, 3), C(Jeudi, 3));
  Remplir(RCR::Classe, classe_, true);
  EXPECT_EQ(Entrees(Jeudi), (std::vector<Entree>{{dePartie, a3, false}}));
  EXPECT_EQ(Entrees(0), (std::vector<Entree>{{cours, a1, false},
                                             {cours, a2, false},
                                             {cours, a1, false},
                                             {cours, a2, false}}));
  Remplir(RCR::Classe, classe_, false);
  EXPECT_TRUE(Entrees(Jeudi).empty()) << "the parts hidden";
  EXPECT_EQ(Entrees(0).size(), 2u);
  // A part shows its class's courses first, unless the switch is off.
  Remplir(RCR::PartieDeClasse, partie_, true, true);
  EXPECT_EQ(Entrees(0).size(), 4u);
  Remplir(RCR::PartieDeClasse, partie_, true, false);
  EXPECT_EQ(Entrees(0).size(), 2u);
  EXPECT_EQ(Entrees(Jeudi).size(), 1u);
}

TEST_F(GrilleAbsenceClasse, ARoomCountsOnlyTheTeachersThatGoWithIt) {
  // Dupont and Martin in one course with one room: with no precision both
  // go with the room, so both absences count.
  const std::uint32_t cours = Cours({dupont_, martin_}, Mercredi, 1);
  Lier(cours, salle_, RCR::Salle);
  const std::uint32_t a1 = Absence(dupont_, C(Mercredi, 3), C(Mercredi, 3));
  Remplir(RCR::Salle, salle_);
  EXPECT_EQ(Entrees(Mercredi), (std::vector<Entree>{{cours, a1, false}}));
  // A teacher absent who is not in the course gives nothing.
  A::SupprimerToutesLesAbsences();
  Absence(durand_, C(Mercredi, 3), C(Mercredi, 3));
  Remplir(RCR::Salle, salle_);
  EXPECT_TRUE(PlacesMarquees().empty());
}

TEST_F(GrilleAbsenceClasse, ASubstituteSeesTheCoursesHeTakesOverOncePerAbsence) {
  // Martin replaces Dupont on Monday slots 0 to 5; Dupont has a course at
  // 1..2 and one at 5..6 (cut at the absence's end).
  const std::uint32_t c1 = Cours({dupont_}, 1, 2);
  const std::uint32_t c2 = Cours({dupont_}, 5, 2);
  Frequence(c1, WinFrequence::SemaineAB);
  Frequence(c2, WinFrequence::SemaineAB);
  const std::uint32_t absence = Absence(dupont_, C(0, 3), C(5, 3), static_cast<std::int32_t>(martin_));
  Remplir(RCR::Professeur, martin_);
  EXPECT_EQ(PlacesMarquees(), (std::vector<std::int32_t>{1, 2, 5}));
  EXPECT_EQ(Entrees(1), (std::vector<Entree>{{c1, absence, true}}));
  EXPECT_EQ(Entrees(2), (std::vector<Entree>{{c1, absence, true}}));
  EXPECT_EQ(Entrees(5), (std::vector<Entree>{{c2, absence, true}}));
  // Dupont's own grid: both courses lose him, blue since he is replaced.
  Remplir(RCR::Professeur, dupont_);
  EXPECT_EQ(M::MarqueBloc(modele_, c1, 1, 2), M::MarqueRemplace);
  EXPECT_EQ(M::MarqueBloc(modele_, c2, 5, 2), M::MarqueRemplace);
}

TEST_F(GrilleAbsenceClasse, AWeekOfNeitherKindTakesTheCoursesThatRunEveryWeek) {
  // Week 3 is a week A, week 4 a week B, week 6 neither.
  TypeInfosBase& infos = WinPreference::InfosBase(0);
  infos.SemainesQ1 = {};
  infos.SemainesQ2 = {};
  infos.SemainesQ1.Inclure(3);
  infos.SemainesQ2.Inclure(4);
  ASSERT_EQ(WinPlAbs::TypeSemaine(6), WinFrequence::SemaineQ);
  const std::uint32_t chaque = Cours({dupont_}, 0, 1);
  const std::uint32_t enA = Cours({dupont_}, 2, 1);
  const std::uint32_t enB = Cours({dupont_}, 3, 1);
  Frequence(chaque, WinFrequence::SemaineAB);
  Frequence(enA, WinFrequence::SemaineA);
  Frequence(enB, WinFrequence::SemaineB);
  struct Cas {
    int semaine;
    std::vector<std::int32_t> places;
  };
  for (const Cas& k : {Cas{3, {0, 2}}, Cas{4, {0, 3}}, Cas{6, {0}}}) {
    SCOPED_TRACE(k.semaine);
    A::SupprimerToutesLesAbsences();
    Absence(dupont_, C(0, k.semaine), C(9, k.semaine), static_cast<std::int32_t>(martin_));
    Semaine(k.semaine);
    Remplir(RCR::Professeur, martin_);
    EXPECT_EQ(PlacesMarquees(), k.places);
  }
}

TEST_F(GrilleAbsenceClasse, ABlockIsBlueOnlyWhenEveryAbsenceMetNamesASubstitute) {
  const std::uint32_t cours = Cours({dupont_, martin_}, 0, 3);
  Lier(cours, classe_, RCR::Classe);
  struct Cas {
    const char* nom;
    std::int32_t dupont, martin;  // decisions; 99: no absence
    std::uint8_t marque;
  };
  const auto d = static_cast<std::int32_t>(durand_);
  for (const Cas& k : {
           Cas{"no absence", 99, 99, M::SansMarque},
           Cas{"nothing decided", 0, 99, M::MarqueNonAssure},
           Cas{"replaced", d, 99, M::MarqueRemplace},
           Cas{"one replaced, one supervised", d, -1, M::MarqueNonAssure},
           Cas{"both replaced", d, d, M::MarqueRemplace},
           Cas{"cancelled", -2, 99, M::MarqueNonAssure},
       }) {
    SCOPED_TRACE(k.nom);
    A::SupprimerToutesLesAbsences();
    if (k.dupont != 99) Absence(dupont_, C(0, 3), C(0, 3), k.dupont);
    if (k.martin != 99) Absence(martin_, C(2, 3), C(2, 3), k.martin);
    Remplir(RCR::Classe, classe_);
    EXPECT_EQ(M::MarqueBloc(modele_, cours, 0, 3), k.marque);
  }
  // An absence deleted after the model was built counts as not replaced.
  A::SupprimerToutesLesAbsences();
  Absence(dupont_, C(0, 3), C(0, 3), d);
  Remplir(RCR::Classe, classe_);
  A::SupprimerToutesLesAbsences();
  EXPECT_EQ(M::MarqueBloc(modele_, cours, 0, 3), M::MarqueNonAssure);
}

TEST_F(GrilleAbsenceClasse, LeavingAfterTheSavedPeriodWasDeletedGivesTheFullYear) {
  TypeDomaineHebdomadaire semaines{};
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  ASSERT_NE(annee, 0u);
  ASSERT_TRUE(WinPeriode::CreerPeriode("T1", TypeDomaineHebdomadaire::Intervalle(1, 12), 0));
  const std::uint32_t t1 = WinPeriode::Unite().NumeroCourant();
  EXPECT_EQ(M::PeriodeEnSortie(t1, semaines), t1);
  EXPECT_EQ(semaines, TypeDomaineHebdomadaire::Intervalle(1, 12));
  ASSERT_TRUE(WinPeriode::SupprimerPeriode(t1, true));
  EXPECT_EQ(M::PeriodeEnSortie(t1, semaines), annee);
  EXPECT_EQ(semaines, WinPeriode::DomaineDeLaPeriode(annee));
}

// A student's week: his class's courses and those of his own parts, not
// those of the class's other parts; the student the display shows by its
// list kind.
TEST_F(GrilleAbsenceClasse, AStudentSeesHisClassAndHisOwnPartsOnly) {
  const std::uint32_t partition = [&] {
    EXPECT_TRUE(WinPartieDeClasse::Unite().AllerA(partie_));
    return WinPartieDeClasse::Unite().Tampon()->Partition;
  }();
  ASSERT_TRUE(WinPartieDeClasse::CreerPartieDeClasse("3A-G2", classe_, partition, false));
  const std::uint32_t autre = WinPartieDeClasse::Unite().NumeroCourant();
  const std::uint32_t deClasse = Cours({dupont_}, 0, 2);
  Lier(deClasse, classe_, RCR::Classe);
  const std::uint32_t deG1 = Cours({durand_}, Jeudi, 1);
  Lier(deG1, partie_, RCR::PartieDeClasse);
  const std::uint32_t deG2 = Cours({martin_}, Jeudi + 2, 1);
  Lier(deG2, autre, RCR::PartieDeClasse);
  for (std::uint32_t p : {dupont_, durand_, martin_}) Absence(p, C(0, 3), C(Vendredi, 3));
  const std::uint32_t ada = EleveDeTest("LOVELACE", "Ada");
  ASSERT_NE(ada, 0u);
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe_, ada, RCR::Classe));
  ASSERT_TRUE(
      WinRelationRessourceEleve::CreerRelationRessourceEleve(partie_, ada, RCR::PartieDeClasse));
  M::RemplirModeleEleve(modele_, ada, semaines_);
  EXPECT_EQ(PlacesMarquees(), (std::vector<std::int32_t>{0, 1, Jeudi}));
  EXPECT_EQ(M::MarqueBloc(modele_, deG2, Jeudi + 2, 1), M::SansMarque) << "the other half";
  EXPECT_EQ(M::NomEleveAvecClasse(ada), "LOVELACE Ada(3A)");

  // Which student the display shows, by its list kind.
  TListeNumeros& choisis = WinAffichage::InfosListe(4).Selection;
  const std::uint32_t designe = WinAffichage::EleveDesigne;
  struct Cas {
    const char* nom;
    std::uint8_t liste;
    std::vector<std::uint32_t> choisis;
    std::uint32_t designe, eleve;
    bool mode;
  };
  for (const Cas& k : {Cas{"students' tab, one selected", 4, {ada}, 0, ada, true},
                       Cas{"students' tab, none selected", 4, {}, ada, 0, true},
                       Cas{"students' tab, a student deleted", 4, {ada + 50}, 0, 0, true},
                       Cas{"classes' list, one designated", 3, {}, ada, ada, true},
                       Cas{"groups' list, one designated", 5, {ada}, ada, ada, true},
                       Cas{"classes' list, none designated", 3, {ada}, 0, 0, false},
                       Cas{"teachers' list", 2, {ada}, ada, 0, false}}) {
    SCOPED_TRACE(k.nom);
    Traces::ViderListe(choisis);
    for (std::uint32_t e : k.choisis) Traces::InsererTrie(e, choisis);
    WinAffichage::EleveDesigne = k.designe;
    bool mode = !k.mode;
    EXPECT_EQ(M::EleveAffiche(k.liste, mode), k.eleve);
    EXPECT_EQ(mode, k.mode);
  }
  Traces::ViderListe(choisis);
  WinAffichage::EleveDesigne = designe;
}

}  // namespace
}  // namespace zem::tests
