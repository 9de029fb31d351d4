// The working list of council participants: who is listed in a session and
// in the base, the sort orders, what a cell allows, the kind changes and the
// deletions with their questions.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/councils/ConseilsDeTest.h"
#include "model/councils/WinAffIndispoProf.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinEdCns.h"
#include "model/councils/WinEleveConseil.h"
#include "model/resources/WinClasse.h"
#include "model/councils/WinParentDEleveConseil.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/EcoleDeTest.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"

namespace zem::tests {
namespace {

namespace AP = WinAffParticipantConseil;
namespace IP = WinIndisponibiliteParticipantConseil;
using Traduction::Traduire;

class ParticipantsConseils : public EcoleConseilsDeTest {
 protected:
  void SetUp() override {
    EcoleConseilsDeTest::SetUp();
    WinAffSessionConseil::ChoisirSession(session_);
    // Curie sits in both councils; Durand presides both, Martin presides
    // none; the CPE is convened to both, the nurse to none.
    TCours c = CoursDe(conseils_[1]);
    ASSERT_TRUE(WinRelationCoursRessource::CreerRelation(
        WinConseilDeClasse::Unite().Vue()[conseils_[1]].Cours, profs_[0], 0,
        WinPeriode::AnneeComplete));
    (void)c;
    durand_ = President("Durand");
    martin_ = President("Martin");
    for (const std::uint32_t conseil : conseils_) Presider(conseil, durand_);
    cpe_ = Autre("Leroy", "CPE");
    infirmiere_ = Autre("Blanc", "Infirmière");
    for (const std::uint32_t conseil : conseils_)
      ASSERT_TRUE(WinConvocationConseil::CreerConvocation(conseil, AP::GenreAutre, cpe_));
  }
  void TearDown() override {
    AP::ViderRessourcesConvoquees();
    AP::DefinirColonneTri(AP::ColonneNom);
    EcoleConseilsDeTest::TearDown();
  }

  std::uint32_t President(const char* nom) {
    EXPECT_TRUE(WinPresidentConseil::CreerPresidentConseil(nom));
    return WinPresidentConseil::Unite().NumeroCourant();
  }
  std::uint32_t Autre(const char* nom, const char* fonction) {
    EXPECT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil(nom));
    const std::uint32_t n = WinAutreParticipantConseil::Unite().NumeroCourant();
    EXPECT_TRUE(WinAutreParticipantConseil::ModifierFonctionAutreParticipantConseilCourant(fonction));
    return n;
  }
  void Presider(std::uint32_t conseil, std::uint32_t president) {
    ASSERT_TRUE(WinCours::AllerAuCours(WinConseilDeClasse::Unite().Vue()[conseil].Cours));
    ASSERT_TRUE(WinCours::ModifierPresidentConseilCoursCourant(president));
  }
  static std::vector<std::string> Noms() {
    std::vector<std::string> r;
    for (const TRessourceConvoquee& l : AP::Lignes()) r.push_back(l.Nom);
    return r;
  }

  std::uint32_t durand_ = 0, martin_ = 0, cpe_ = 0, infirmiere_ = 0;
};

TEST_F(ParticipantsConseils, EachPersonOfTheSessionIsListedOnceAndTheBaseModeListsEveryoneButTeachers) {
  AP::ConstruireRessourcesConvoquees(true);
  // Curie teaches both councils, Durand presides both, Leroy is convened to
  // both: one row each, in name order; Martin and Blanc sit in none.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Curie", "Durand", "Leroy", "Perrin"}));
  ASSERT_GE(AP::RangDuParticipant({AP::GenreAutre, cpe_}), 0);
  EXPECT_EQ(AP::Lignes()[static_cast<std::size_t>(AP::RangDuParticipant({AP::GenreAutre, cpe_}))]
                .Fonction,
            "CPE");

  AP::ConstruireRessourcesConvoquees(false);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Blanc", "Durand", "Leroy", "Martin"}));

  WinAffSessionConseil::ChoisirSession(0);
  AP::ConstruireRessourcesConvoquees(true);
  EXPECT_TRUE(AP::Lignes().empty());
}

TEST_F(ParticipantsConseils, SortColumnsOrderTheRows) {
  AP::ConstruireRessourcesConvoquees(false);
  struct Cas {
    int Colonne;
    std::vector<std::string> Attendu;
  };
  const Cas cas[] = {
      // Other participants (1) before presidents (4), by name within a kind.
      {AP::ColonneAttribut, {"Blanc", "Leroy", "Durand", "Martin"}},
      // Functions first ("CPE" < "Infirmière"), the others after, by name.
      {AP::ColonneFonction, {"Leroy", "Blanc", "Durand", "Martin"}},
      // No classes: every row missing, by name.
      {AP::ColonneClasse, {"Blanc", "Durand", "Leroy", "Martin"}},
      {AP::ColonneNom, {"Blanc", "Durand", "Leroy", "Martin"}},
  };
  for (const Cas& c : cas) {
    AP::DefinirColonneTri(c.Colonne);
    EXPECT_EQ(Noms(), c.Attendu) << "column " << c.Colonne;
  }
  // Typing a prefix finds the first name at or after it.
  EXPECT_EQ(AP::RangDuTexte("l"), 2);
  EXPECT_EQ(AP::RangDuTexte("Dz"), 2);
  EXPECT_EQ(AP::RangDuTexte("zz"), -1);
  // Sorting an empty list changes nothing.
  AP::ViderRessourcesConvoquees();
  AP::DefinirColonneTri(AP::ColonneAttribut);
  EXPECT_EQ(AP::ColonneTri(), AP::ColonneNom);
}

TEST_F(ParticipantsConseils, WhoIsUsed) {
  const struct {
    std::uint8_t Genre;
    std::uint32_t Numero;
    bool Utilise;
  } cas[] = {
      {AP::GenreProfesseur, profs_[1], true}, {AP::GenrePresident, durand_, true},
      {AP::GenrePresident, martin_, false},   {AP::GenreAutre, cpe_, true},
      {AP::GenreAutre, infirmiere_, false},
  };
  for (const auto& c : cas) {
    TRessourceConvoquee r;
    r.GenreConvoque = c.Genre;
    r.RessourceConvoquee = c.Numero;
    EXPECT_EQ(AP::ParticipantUtilise(r), c.Utilise) << int(c.Genre) << " " << c.Numero;
  }
}

TEST_F(ParticipantsConseils, CellRulesByKindWithAndWithoutStudentManagement) {
  const int N = AP::ColonneNom, A = AP::ColonneAttribut, C = AP::ColonneCivilite,
            F = AP::ColonneFonction, K = AP::ColonneClasse;
  struct Cas {
    std::uint8_t Genre;
    bool Gestion;
    int Colonne;
    bool Modifiable;
  };
  const Cas cas[] = {
      {AP::GenreProfesseur, false, N, false}, {AP::GenreProfesseur, false, A, false},
      {AP::GenreProfesseur, false, C, false}, {AP::GenrePresident, false, N, true},
      {AP::GenrePresident, true, C, true},    {AP::GenrePresident, false, F, false},
      {AP::GenreAutre, false, F, true},       {AP::GenreAutre, true, K, false},
      {AP::GenreEleve, false, N, true},       {AP::GenreEleve, true, N, false},
      {AP::GenreEleve, false, K, true},       {AP::GenreEleve, true, K, false},
      {AP::GenreEleve, false, C, false},      {AP::GenreParent, false, C, true},
      {AP::GenreParent, true, C, false},      {AP::GenreParent, true, A, false},
      {AP::GenreParent, false, A, true},
  };
  for (const Cas& c : cas) {
    TRessourceConvoquee r;
    r.GenreConvoque = c.Genre;
    const AP::TRegleCellule regle = AP::RegleCellule(r, c.Colonne, c.Gestion, false);
    EXPECT_EQ(regle.Modifiable, c.Modifiable)
        << "kind " << int(c.Genre) << " management " << c.Gestion << " column " << c.Colonne;
    EXPECT_EQ(regle.Secondaire, !c.Modifiable);
    // In consultation nothing is editable nor coloured.
    const AP::TRegleCellule consultation = AP::RegleCellule(r, c.Colonne, c.Gestion, true);
    EXPECT_FALSE(consultation.Modifiable);
    EXPECT_FALSE(consultation.Secondaire);
  }
}

TEST_F(ParticipantsConseils, DeletionAsksByFreeAndUsedParticipants) {
  struct Cas {
    const char* Nom;
    std::vector<AP::TParticipant> Selection;
    std::vector<std::int32_t> Reponses;
    std::vector<std::string> Questions;
    std::vector<std::string> Restants;  // of the base mode's list
  };
  const std::string libre = Traduire("WinAffParticipantConseilConfirmeSuppressionParticipantLibre");
  const std::string occupeEtLibres =
      Traduire("WinAffParticipantConseilConfirmeSuppressionParticipantOccupeEtLibres");
  const std::string seulementLibres = Format(
      Traduire("WinAffParticipantConseilFormatSuppressionParticipantsLibresMaisPasOccupes"), 2);
  const std::string occupe =
      Traduire("WinAffParticipantConseilConfirmeSuppressionParticipantOccupe");
  const Cas cas[] = {
      {"one free, no", {{AP::GenrePresident, 2}}, {mrNo}, {libre},
       {"Blanc", "Durand", "Leroy", "Martin"}},
      {"one free, yes", {{AP::GenrePresident, 2}}, {mrYes}, {libre},
       {"Blanc", "Durand", "Leroy"}},
      {"two free",
       {{AP::GenrePresident, 2}, {AP::GenreAutre, 2}},
       {mrYes},
       {Format(Traduire("WinAffParticipantConseilFormatSuppressionParticipantsLibres"), 2)},
       {"Durand", "Leroy"}},
      {"one used and two free, all",
       {{AP::GenrePresident, 2}, {AP::GenreAutre, 2}, {AP::GenreAutre, 1}},
       {mrYes},
       {occupeEtLibres},
       {"Durand"}},
      {"one used and two free, the free ones",
       {{AP::GenrePresident, 2}, {AP::GenreAutre, 2}, {AP::GenreAutre, 1}},
       {mrNo, mrYes},
       {occupeEtLibres, seulementLibres},
       {"Durand", "Leroy"}},
      {"one used and two free, none",
       {{AP::GenrePresident, 2}, {AP::GenreAutre, 2}, {AP::GenreAutre, 1}},
       {mrNo, mrNo},
       {occupeEtLibres, seulementLibres},
       {"Blanc", "Durand", "Leroy", "Martin"}},
      {"one used president", {{AP::GenrePresident, 1}}, {mrYes}, {occupe},
       {"Blanc", "Leroy", "Martin"}},
  };
  const std::vector<std::uint32_t> numeros = {martin_, infirmiere_, cpe_, durand_};
  ASSERT_EQ(martin_, 2u);
  ASSERT_EQ(infirmiere_, 2u);
  ASSERT_EQ(cpe_, 1u);
  ASSERT_EQ(durand_, 1u);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string fichier = Fichier("avant.ZEM");
    ASSERT_TRUE(bases_.Enregistrer(fichier));
    {
      ReponsesScriptees reponses;
      for (const std::int32_t r : c.Reponses) reponses.Repondre(r);
      AP::SupprimerParticipants(c.Selection);
      std::vector<std::string> questions;
      for (const MessageRecu& m : reponses.MessagesAffiches()) questions.push_back(m.Texte);
      EXPECT_EQ(questions, c.Questions);
    }
    AP::ConstruireRessourcesConvoquees(false);
    EXPECT_EQ(Noms(), c.Restants);
    ASSERT_TRUE(bases_.Charger(fichier));
    WinAffSessionConseil::ChoisirSession(session_);
  }
}

TEST_F(ParticipantsConseils, ADeletedPresidentLeavesItsCouncilsAndAConvenedOneItsConvocations) {
  IP::AjouterIndisponibiliteParticipant(session_, AP::GenreAutre, cpe_, 0, 3);
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(AP::SupprimerParticipants({{AP::GenrePresident, durand_}, {AP::GenreAutre, cpe_}}));
  for (const std::uint32_t conseil : conseils_) EXPECT_EQ(CoursDe(conseil).PresidentConseil, 0u);
  EXPECT_FALSE(WinConvocationConseil::ParcourirConvocationsDuParticipant(AP::GenreAutre, cpe_,
                                                                        [] { return true; }));
  EXPECT_TRUE(IP::PlagesDuParticipant(session_, AP::GenreAutre, cpe_).empty());
}

// Taking a teacher out of the session's councils keeps the teacher, its
// teaching courses and its unavailabilities in the other sessions.
TEST_F(ParticipantsConseils, ATeacherLeavesOnlyTheCurrentSessionsCouncils) {
  const std::uint32_t autre = Session("T2", JourConseils(2025, 12, 1), JourConseils(2025, 12, 5));
  WinAffSessionConseil::ChoisirSession(session_);
  IP::AjouterIndisponibiliteParticipant(session_, AP::GenreProfesseur, profs_[0], 0, 3);
  IP::AjouterIndisponibiliteParticipant(autre, AP::GenreProfesseur, profs_[0], 4, 7);
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(AP::SupprimerParticipants({{AP::GenreProfesseur, profs_[0]}}));
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            Traduire("WinAffParticipantConseilConfirmeEnleveParticipantOccupe"));
  EXPECT_TRUE(WinProfesseur::Unite().Existe(profs_[0]));
  EXPECT_EQ(WinRelationCoursRessource::RelationsDuCours(cours_[0], 0).size(), 1u);
  for (const std::uint32_t conseil : conseils_)
    for (const std::uint32_t l : WinRelationCoursRessource::RelationsDuCours(
             WinConseilDeClasse::Unite().Vue()[conseil].Cours, 0))
      EXPECT_NE(WinRelationCoursRessource::Unite().Vue()[l].Ressource, profs_[0]);
  EXPECT_TRUE(IP::PlagesDuParticipant(session_, AP::GenreProfesseur, profs_[0]).empty());
  EXPECT_EQ(IP::PlagesDuParticipant(autre, AP::GenreProfesseur, profs_[0]),
            (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{4, 7}}));
  AP::ConstruireRessourcesConvoquees(true);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Durand", "Leroy", "Perrin"}));
}

TEST_F(ParticipantsConseils, KindChangesCarryNameCivilityAndUnavailabilities) {
  ASSERT_TRUE(WinCivilite::AllerALaCiviliteDeLibelle("M."));
  const std::uint32_t monsieur = WinCivilite::Unite().NumeroCourant();
  ASSERT_TRUE(AP::ModifierCivilite({AP::GenrePresident, martin_}, monsieur));
  IP::AjouterIndisponibiliteParticipant(session_, AP::GenrePresident, martin_, 2, 5);
  const AP::TParticipant nouveau = AP::ChangerGenre({AP::GenrePresident, martin_}, AP::GenreAutre);
  ASSERT_EQ(nouveau.first, AP::GenreAutre);
  ASSERT_NE(nouveau.second, 0u);
  EXPECT_FALSE(WinPresidentConseil::Unite().Existe(martin_));
  const TAutreParticipantConseil& a = WinAutreParticipantConseil::Unite().Vue()[nouveau.second];
  EXPECT_EQ(a.Nom.str(), "Martin");
  EXPECT_EQ(a.Civilite, monsieur);
  EXPECT_EQ(IP::PlagesDuParticipant(session_, AP::GenreAutre, nouveau.second),
            (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 5}}));
  EXPECT_TRUE(IP::PlagesDuParticipant(session_, AP::GenrePresident, martin_).empty());

  // A used participant keeps its kind, and the user is told why.
  reponses_.Repondre(mrOk);
  const AP::TParticipant refuse = AP::ChangerGenre({AP::GenreAutre, cpe_}, AP::GenrePresident);
  EXPECT_EQ(refuse.second, 0u);
  ASSERT_FALSE(reponses_.MessagesAffiches().empty());
  EXPECT_EQ(reponses_.MessagesAffiches().back().Texte,
            "Leroy " + Traduire("WinAffParticipantConseilParticipantUtilise"));
  EXPECT_TRUE(WinAutreParticipantConseil::Unite().Existe(cpe_));
}

TEST_F(ParticipantsConseils, CreationsAndRenamesRefuseANameInUse) {
  TRessourceConvoquee r;
  r.GenreConvoque = AP::GenreAutre;
  r.Nom = "Petit";
  r.Fonction = "Assistante sociale du secteur";
  const std::uint32_t n = AP::CreerParticipant(r);
  ASSERT_NE(n, 0u);
  reponses_.Repondre(mrOk).Repondre(mrOk);
  EXPECT_EQ(WinAutreParticipantConseil::Unite().Vue()[n].Fonction.str(), "Assistante socia");
  r.Nom = "PETIT";
  EXPECT_EQ(AP::CreerParticipant(r), 0u);
  EXPECT_FALSE(AP::ModifierNom({AP::GenrePresident, martin_}, "durand"));
  EXPECT_TRUE(AP::ModifierNom({AP::GenrePresident, martin_}, "Moreau"));
  ASSERT_EQ(reponses_.MessagesAffiches().size(), 2u);
  for (const MessageRecu& m : reponses_.MessagesAffiches())
    EXPECT_EQ(m.Texte, Traduire("WinAffParticipantConseilDejaDansLaListe"));
}


// Two teachers selected, Curie unavailable on Monday's first two places:
// those cells are hatched; painting over them makes both unavailable and
// fills them; a drag from a filled cell frees them for both; whole days go
// as one range.
TEST_F(ParticipantsConseils, UnavailabilitiesOfTheSelectedParticipantsArePaintedInAndOut) {
  namespace IE = WinAffIndispoProf;
  using Plages = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  const std::vector<AP::TParticipant> deux = {{AP::GenreProfesseur, profs_[0]},
                                             {AP::GenreProfesseur, profs_[1]}};
  IP::AjouterIndisponibiliteParticipant(session_, AP::GenreProfesseur, profs_[0], 0, 1);
  IE::TEnsembles e;
  IE::Calculer(session_, deux, e);
  ASSERT_EQ(e.Places, 20);
  EXPECT_EQ(e.TousIndisponibles.Taille(), 32);
  const auto aspects = [&] {
    std::string r;
    for (int place = 0; place < 8; ++place) {
      const IE::TAspect a = IE::AspectCellule(e, place);
      r += a == IE::TAspect::Plein ? 'X' : a == IE::TAspect::Hachure ? '/' : '.';
    }
    return r;
  };
  EXPECT_EQ(aspects(), "//......");
  EXPECT_TRUE(IE::DragRendIndisponible(e, 0));
  // Monday's places 0 to 2 painted for both.
  IE::Peindre(session_, deux, {0, 0, 0, 2}, true, e);
  EXPECT_EQ(aspects(), "XXX.....");
  EXPECT_EQ(IP::PlagesDuParticipant(session_, AP::GenreProfesseur, profs_[1]), (Plages{{0, 2}}));
  // A drag from a filled cell takes place 1 back for both.
  EXPECT_FALSE(IE::DragRendIndisponible(e, 1));
  IE::Peindre(session_, deux, {0, 1, 0, 1}, false, e);
  EXPECT_EQ(aspects(), "X.X.....");
  EXPECT_EQ(IP::PlagesDuParticipant(session_, AP::GenreProfesseur, profs_[0]),
            (Plages{{0, 0}, {2, 2}}));
  // Tuesday and Wednesday whole: one range each participant.
  IE::Peindre(session_, {{AP::GenreProfesseur, profs_[1]}}, {1, 0, 2, 3}, true, e);
  EXPECT_EQ(IP::PlagesDuParticipant(session_, AP::GenreProfesseur, profs_[1]),
            (Plages{{0, 0}, {2, 2}, {4, 11}}));
  // While dragging the rectangle shows at once, nothing written.
  IE::MarquerRectangle(e, {0, 4, 1, 5}, 4, true);  // rows beyond the day are not places
  IE::MarquerRectangle(e, {1, 3, 1, 3}, 4, true);
  EXPECT_EQ(IE::AspectCellule(e, 7), IE::TAspect::Plein);
  EXPECT_TRUE(IP::PlagesDuParticipant(session_, AP::GenreProfesseur, profs_[0]) ==
              (Plages{{0, 0}, {2, 2}}));
  // Without a session nothing is unavailable.
  IE::Calculer(0, deux, e);
  EXPECT_EQ(e.Places, 0);
}

TEST_F(ParticipantsConseils, TheTimetableShownUnderTheGridIsThatOfOneTeacher) {
  namespace IE = WinAffIndispoProf;
  const struct {
    std::vector<AP::TParticipant> Selection;
    std::uint8_t Genre;
  } cas[] = {
      {{{AP::GenreProfesseur, profs_[0]}}, 1},
      {{{AP::GenrePresident, durand_}}, 0},
      {{{AP::GenreProfesseur, profs_[0]}, {AP::GenreProfesseur, profs_[1]}}, 0},
      {{}, 0},
  };
  for (const auto& c : cas) {
    const IE::TObjetEmploiDuTemps o = IE::ObjetEmploiDuTemps(c.Selection);
    EXPECT_EQ(o.Genre, c.Genre);
    EXPECT_EQ(o.Numero, c.Genre == 1 ? profs_[0] : 0u);
  }
}

// The display's grid: six days in view for a session of at most five days
// (a four-day session too), else as many as fit at 50 pixels; rows never
// shorter than the places per hour allow. Its title names one participant
// with his civility and the session, and nothing for several.
TEST_F(ParticipantsConseils, TheUnavailabilitiesDisplayLaysOutTheDaysAndNamesOneParticipant) {
  namespace IE = WinAffIndispoProf;
  const struct {
    std::int32_t Jours;
    int Largeur, Colonnes;
  } colonnes[] = {{4, 100, 6}, {5, 1000, 6}, {10, 300, 6}, {10, 1000, 10}, {10, 30, 1}, {12, 520, 10}};
  for (const auto& c : colonnes)
    EXPECT_EQ(IE::ColonnesVisibles(c.Jours, c.Largeur), c.Colonnes) << c.Jours << " " << c.Largeur;
  const struct {
    std::int32_t ParHeure;
    int Large, Etroit;
  } hauteurs[] = {{1, 30, 20}, {2, 15, 10}, {4, 8, 6}, {6, 7, 5}};
  for (const auto& h : hauteurs) {
    EXPECT_EQ(IE::HauteurMinimaleLigne(h.ParHeure, false), h.Large) << h.ParHeure;
    EXPECT_EQ(IE::HauteurMinimaleLigne(h.ParHeure, true), h.Etroit) << h.ParHeure;
  }

  ASSERT_TRUE(WinCivilite::AllerALaCiviliteDeLibelle("Mme"));
  ASSERT_TRUE(AP::ModifierCivilite({AP::GenrePresident, durand_}, WinCivilite::Unite().NumeroCourant()));
  AP::ConstruireRessourcesConvoquees(true);
  EXPECT_EQ(IE::TitreUnParticipant(session_, {{AP::GenrePresident, durand_}}),
            "Mme Durand - Indisponibilités pour la session T1");
  EXPECT_EQ(IE::TitreUnParticipant(session_, {{AP::GenreAutre, cpe_}}),
            "Leroy - Indisponibilités pour la session T1");
  EXPECT_EQ(IE::TitreUnParticipant(session_, {{AP::GenreAutre, cpe_}, {AP::GenrePresident, durand_}}), "");
  // The nurse sits in no council of the session: not listed, no title.
  EXPECT_EQ(IE::TitreUnParticipant(session_, {{AP::GenreAutre, infirmiere_}}), "");
}

// The parents offered for parent delegates: under their initial letters,
// opened one letter or all, or only those of a class's students.
TEST_F(ParticipantsConseils, TheParentsChooserGroupsByLetterAndFiltersByClass) {
  const auto parent = [](const char* nom) {
    EXPECT_TRUE(WinResponsable::CreerResponsable(nom, "Anne", "", 4));
    return WinResponsable::Unite().NumeroCourant();
  };
  const std::uint32_t dupont = parent("Dupont"), durand = parent("Durand"), martin = parent("Martin");
  parent("Bernard");
  const auto enfant = [](const char* nom, std::uint32_t classe, std::uint32_t responsable) {
    const std::uint32_t e = EleveDeTest(nom, "E");
    EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, e, 2));
    EXPECT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(e));
    EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(responsable));
  };
  enfant("Dupont", classes_[0], dupont);
  enfant("Durand", classes_[1], durand);
  enfant("Martin", classes_[0], martin);
  TSelectionResponsables s;
  const auto montres = [&] {
    std::vector<std::string> r;
    for (int i = 0; i < s.NombreLignesVisibles(); ++i) r.push_back(s.Ligne(i).Libelle);
    return r;
  };
  s.AvecLettres = true;
  s.FiltrerSurTout();
  EXPECT_EQ(montres(), (std::vector<std::string>{"B", "D", "M"}));
  EXPECT_EQ(s.NombreResponsables(), 4);
  EXPECT_FALSE(s.LettreDeployee(1));
  s.DeployerLettre(1, true);
  EXPECT_EQ(montres(), (std::vector<std::string>{"B", "D", "Dupont Anne", "Durand Anne", "M"}));
  EXPECT_TRUE(s.LettreDeployee(1));
  EXPECT_EQ(s.Ligne(2).Responsable, dupont);
  s.DeployerTout(true);
  EXPECT_EQ(s.NombreLignesVisibles(), 7);
  s.DeployerLettre(2, false);  // "D", after "B" and Bernard
  EXPECT_EQ(s.NombreLignesVisibles(), 5);
  // Only the parents of 6A's students, without letters.
  s.AvecLettres = false;
  s.FiltrerSurClasse(classes_[0]);
  EXPECT_EQ(montres(), (std::vector<std::string>{"Dupont Anne", "Martin Anne"}));
  EXPECT_EQ(s.NombreResponsables(), 2);
}

// The guardians chosen in the parents' chooser give their delegates: the
// one a guardian has, else one made from him; once each, a guardian that is
// no record left out.
TEST_F(ParticipantsConseils, ChosenGuardiansGiveTheirDelegatesMadeWhenMissing) {
  // A base that manages its students, where delegates have guardians.
  TypeInfosBase& base = WinPreference::InfosBaseCourante();
  const auto gerer = base.GererEleves;
  base.GererEleves = 1;
  const auto parent = [](const char* nom) {
    EXPECT_TRUE(WinResponsable::CreerResponsable(nom, "Anne", "", 4));
    return WinResponsable::Unite().NumeroCourant();
  };
  const std::uint32_t dupont = parent("Dupont"), martin = parent("Martin");
  ASSERT_TRUE(WinParentDEleveConseil::CreerParentDEleveConseilDeResponsable(dupont));
  const std::uint32_t deDupont = WinParentDEleveConseil::Unite().NumeroCourant();
  const std::uint32_t avant = WinParentDEleveConseil::Unite().Nombre();
  const std::vector<std::uint32_t> d = WinEdCns::DeleguesDesResponsables({martin, dupont, 999999, martin});
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1], deDupont) << "Dupont's own delegate, not a second one";
  EXPECT_EQ(WinParentDEleveConseil::Unite().Nombre(), avant + 1);
  const TParentDEleveConseil& m = WinParentDEleveConseil::Unite().Vue()[d[0]];
  EXPECT_EQ(m.Responsable, martin);
  EXPECT_EQ(m.Nom.str(), "Martin Anne");
  EXPECT_EQ(WinEdCns::DeleguesDesResponsables({}), std::vector<std::uint32_t>{});
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  base.GererEleves = gerer;
}

// The students chosen give their delegates: the one a student has, else one
// made in his class under his formatted name; a student without a class,
// or whose name his class's delegates hold already, left out.
TEST_F(ParticipantsConseils, ChosenStudentsGiveTheirDelegatesMadeInTheirClass) {
  TypeInfosBase& base = WinPreference::InfosBaseCourante();
  const auto gerer = base.GererEleves;
  base.GererEleves = 1;
  const auto eleve = [&](const char* nom, const char* prenom, std::uint32_t classe) {
    const std::uint32_t e = EleveDeTest(nom, prenom);
    if (classe != 0) {
      EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, e, 2));
    }
    return e;
  };
  const std::uint32_t lea = eleve("martin", "léa", classes_[0]), tom = eleve("Petit", "tom", classes_[1]),
                      sans = eleve("Roux", "Zoé", 0), homonyme = eleve("Bernard", "Ana", classes_[0]);
  // Tom is a delegate already; a delegate named like Ana stands in her class.
  ASSERT_TRUE(WinEleveConseil::CreerEleveConseil("PETIT Tom", classes_[1]));
  ASSERT_TRUE(WinEleveConseil::ModifierEleveEleveConseilCourant(tom));
  const std::uint32_t deTom = WinEleveConseil::Unite().NumeroCourant();
  ASSERT_TRUE(WinEleveConseil::CreerEleveConseil("BERNARD Ana", classes_[0]));
  const std::uint32_t avant = WinEleveConseil::Unite().Nombre();
  const std::vector<std::uint32_t> d = WinEdCns::DeleguesDesEleves({lea, tom, sans, homonyme, lea});
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[1], deTom);
  EXPECT_EQ(WinEleveConseil::Unite().Nombre(), avant + 1);
  const TEleveConseil& l = WinEleveConseil::Unite().Vue()[d[0]];
  EXPECT_EQ(l.Nom.str(), "MARTIN Léa");
  EXPECT_EQ(l.Classe, classes_[0]);
  EXPECT_EQ(l.Eleve, lea);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  base.GererEleves = gerer;
}

// A student delegate is named after the student: surname in capitals, first
// name with a capital at each part.
TEST_F(ParticipantsConseils, AStudentsNameAsADelegateTakesIt) {
  const struct {
    const char *Nom, *Prenom, *Attendu;
  } cas[] = {
      {"dupont", "jean-marc", "DUPONT Jean-Marc"},
      {"Lefèvre", "élise", "LEFÈVRE Élise"},
      {"d'Ornano", "ANNE marie", "D'ORNANO Anne Marie"},
      {"Roux", "", "ROUX"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(WinEleve::NomEleveFormate(EleveDeTest(c.Nom, c.Prenom)), c.Attendu) << c.Nom;
  EXPECT_EQ(WinEleve::NomEleveFormate(0), "");
}


// The delegates in the working list: the kinds offered by the kind editor,
// a parent and a student delegate made from rows, listed by name with the
// student's class, renamed, and deleted with their convocations.
TEST_F(ParticipantsConseils, DelegatesAreMadeListedRenamedAndDeletedWithTheirConvocations) {
  using G = std::vector<std::uint8_t>;
  struct CasGenres {
    bool creation, gestion;
    G genres;
  };
  const CasGenres genres[] = {
      {true, false, {AP::GenrePresident, AP::GenreEleve, AP::GenreParent, AP::GenreAutre}},
      {false, false, {AP::GenrePresident, AP::GenreEleve, AP::GenreParent, AP::GenreAutre}},
      {true, true, {AP::GenrePresident, AP::GenreEleve, AP::GenreParent, AP::GenreAutre}},
      {false, true, {AP::GenrePresident, AP::GenreAutre}},
  };
  for (const CasGenres& c : genres)
    EXPECT_EQ(AP::GenresProposes(c.creation, c.gestion), c.genres) << c.creation << c.gestion;

  TRessourceConvoquee r;
  r.GenreConvoque = AP::GenreParent;
  r.Nom = "Mme Garcia";
  const std::uint32_t parent = AP::CreerParticipant(r);
  ASSERT_NE(parent, 0u);
  r.GenreConvoque = AP::GenreEleve;
  r.Nom = "Hugo Petit";
  r.Civilite = 0;
  reponses_.Repondre(mrOk);
  EXPECT_EQ(AP::CreerParticipant(r), 0u);  // no class yet
  r.Classe = classes_[1];
  const std::uint32_t eleve = AP::CreerParticipant(r);
  ASSERT_NE(eleve, 0u);
  for (const std::uint32_t conseil : conseils_) {
    ASSERT_TRUE(WinConvocationConseil::CreerConvocation(conseil, AP::GenreEleve, eleve));
    ASSERT_TRUE(WinConvocationConseil::CreerConvocation(conseil, AP::GenreParent, parent));
  }
  AP::ConstruireRessourcesConvoquees(true);
  std::vector<std::string> noms = Noms();
  EXPECT_NE(std::find(noms.begin(), noms.end(), "Hugo Petit"), noms.end());
  EXPECT_NE(std::find(noms.begin(), noms.end(), "Mme Garcia"), noms.end());
  for (const TRessourceConvoquee& l : AP::Lignes()) {
    if (l.GenreConvoque == AP::GenreEleve) {
      EXPECT_EQ(l.Classe, classes_[1]);
    }
  }
  EXPECT_TRUE(AP::ModifierNom({AP::GenreEleve, eleve}, "Hugo Petit-Roy"));
  EXPECT_TRUE(AP::ModifierNom({AP::GenreParent, parent}, "M. Garcia"));
  EXPECT_EQ(WinEleveConseil::NomEleveConseil(eleve), "Hugo Petit-Roy");
  reponses_.Repondre(mrYes);
  ASSERT_TRUE(AP::SupprimerParticipants({{AP::GenreEleve, eleve}, {AP::GenreParent, parent}}));
  EXPECT_FALSE(WinEleveConseil::ExisteEleveConseil(eleve));
  EXPECT_FALSE(WinParentDEleveConseil::ExisteParentDEleveConseil(parent));
  // Only the CPE's convocations are left.
  EXPECT_EQ(WinConvocationConseil::NombreDeConvocationsConseil(), 2u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A student delegate moves to another class while it is convened nowhere;
// convened, it keeps its class and the user is told which; a class that
// has a delegate of the same name refuses it.
TEST_F(ParticipantsConseils, AStudentDelegateChangesClassOnlyWhileNotConvened) {
  ASSERT_GE(classes_.size(), 2u);
  ASSERT_TRUE(WinEleveConseil::CreerEleveConseil("ROY Paul", classes_[0]));
  const std::uint32_t paul = WinEleveConseil::Unite().NumeroCourant();
  ASSERT_TRUE(WinEleveConseil::CreerEleveConseil("ROY Paul", classes_[1]));
  const std::uint32_t homonyme = WinEleveConseil::Unite().NumeroCourant();
  ASSERT_TRUE(WinEleveConseil::CreerEleveConseil("ABEL Ana", classes_[0]));
  const std::uint32_t ana = WinEleveConseil::Unite().NumeroCourant();
  const auto classe = [](std::uint32_t n) { return WinEleveConseil::Unite().Vue()[n].Classe; };

  reponses_.Repondre(mrOk).Repondre(mrOk);
  // The same name in the new class: refused, told.
  EXPECT_FALSE(AP::ModifierClasse({AP::GenreEleve, paul}, classes_[1]));
  EXPECT_EQ(classe(paul), classes_[0]);
  // Free: moved.
  EXPECT_TRUE(AP::ModifierClasse({AP::GenreEleve, ana}, classes_[1]));
  EXPECT_EQ(classe(ana), classes_[1]);
  // Convened in its class's council: kept, told with its present class.
  ASSERT_TRUE(WinConvocationConseil::CreerConvocation(conseils_[1], AP::GenreEleve, ana));
  EXPECT_FALSE(AP::ModifierClasse({AP::GenreEleve, ana}, classes_[0]));
  EXPECT_EQ(classe(ana), classes_[1]);
  EXPECT_EQ(classe(homonyme), classes_[1]);
  const auto& messages = reponses_.MessagesAffiches();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].Texte, Traduire("WinAffParticipantConseilDejaDansLaListe"));
  EXPECT_EQ(messages[1].Texte, Traduire("WinAffParticipantConseilDelegueUtilise") + " " +
                                   WinClasse::Unite().Vue()[classes_[1]].Nom.str() + " !");
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zem::tests
