// The edits of the classes list: a class created from the list (calendar,
// extraction, first until the sequence ends) or refused for its name; each
// edit written to the base and read back; the principal teachers chosen on
// a copy and written through the class's setters; the establishment kept
// when nothing is chosen; the deletion refused with the kinds of use, or
// asked by counts; the classes a change of calendar drags along, those that
// forbid it, and its question; the formations chosen for the selected
// classes.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EcoleClasses.h"
#include "app/noyau/WinAffichage.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinMEF.h"
#include "store/Xi.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"
#include "ui/lists/WinAffRessource.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

namespace AC = WinAffClasse;
using Traduction::Traduire;
using Traduction::TraduireFormat;

struct Liste {
  TListeNumeros L{};
  explicit Liste(std::initializer_list<std::uint32_t> v) {
    Traces::InitialiserListe(L);
    for (std::uint32_t n : v) Traces::InsererTrie(n, L);
  }
  ~Liste() { Traces::LibererListe(L); }
};

// Collects the message texts in the order they were shown, so that comparing with an expected
// vector also checks how many messages appeared: one message too many fails as surely as a wrong
// text.
std::vector<std::string> Textes(const ReponsesScriptees& r) {
  std::vector<std::string> v;
  for (const MessageRecu& m : r.MessagesAffiches()) v.push_back(m.Texte);
  return v;
}

// The number must be that of a class still in the base, since the record is dereferenced without a
// test.
std::string NomClasse(std::uint32_t c) { return WinClasse::Unite().Vue().Si(c)->Nom.str(); }

// The creation is followed from the row's temporary place at the top of the list to its sorted
// place, then a duplicate name is tried on the same list.
TEST(EditionClasses, AClassCreatedFromTheListTakesTheFirstCalendarAndStaysFirst) {
  EcoleClasses e;
  int bips = 0;
  AC::Services.Bip = [&] { ++bips; };
  AC::TSourceClasses s(AC::ColNom, AC::OptionsListeClasses);
  // The blanks around the name are deliberate: the class must be stored as "6E", not " 6E ".
  const std::uint32_t c6E = AC::CreerClasseDeLaListe(&s, " 6E ");
  ASSERT_NE(c6E, 0u);
  const TClasse* c = WinClasse::Unite().Vue().Si(c6E);
  EXPECT_EQ(c->Nom.str(), "6E");
  EXPECT_TRUE(c->EstExtraite);
  EXPECT_EQ(c->Calendrier, e.trimestres);
  // Noms refreshes the source before reading it, so the new class heads the list even after a
  // rebuild and not only until the next refresh.
  EXPECT_EQ(EcoleClasses::Noms(s).front(), "6E");
  // From here on the new class loses its place at the top and is sorted by name with the others,
  // which puts it last, after 6A.
  s.TerminerNouvelles();
  EXPECT_EQ(EcoleClasses::Noms(s), (std::vector<std::string>{"3D", "4C", "5B", "6A", "6E"}));
  // A name already used, whatever its case: a beep, the message, nothing made.
  ReponsesScriptees reponses;
  // One answer is queued for the one message expected from the refused name.
  reponses.Repondre(mrOk);
  const std::uint32_t avant = WinClasse::Unite().Nombre();
  EXPECT_EQ(AC::CreerClasseDeLaListe(&s, "6a"), 0u);
  EXPECT_EQ(WinClasse::Unite().Nombre(), avant);
  EXPECT_EQ(bips, 1);
  EXPECT_EQ(Textes(reponses), std::vector<std::string>{Traduire("FicRessoNomDejaDansListe")});
  // The hook holds the local counter by reference, so it is emptied before that counter goes out
  // of scope.
  AC::Services.Bip = nullptr;
}

// The edits are made on one base, saved, and checked on the base loaded again from the file, so a
// value that only reached memory would fail here.
TEST(EditionClasses, EachEditIsWrittenToTheBaseAndReadBack) {
  DossierTemporaire dossier;
  const std::string fichier = dossier.fichier("Classes.ZEM");
  // The base is read back as the program's own version wrote it.
  struct Garde {
    // Remembers the version supplier in place and puts it back on destruction, which also happens
    // when an ASSERT leaves the test early.
    Version::TFournisseurVersion Ancien = Version::Services.FournisseurVersion;
    ~Garde() { Version::Services.FournisseurVersion = Ancien; }
  } garde;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  std::uint32_t etablissement = 0;
  EcoleClasses e;
  {
    ReponsesScriptees reponses;
    // Whatever question an edit may raise is answered yes; this test looks at what is stored, not
    // at the messages.
    reponses.ReponseParDefaut(mrYes);
    ASSERT_TRUE(AC::ModifierNomElement(e.c4C, "4 Euro"));
    // An element is one number: the class in the low 16 bits, the part above them, and 0 there for
    // the class itself. With class 3 and part 2 it would be 3 + 2 * 65536 = 131075. The edit
    // therefore renames the part G1, not 6A.
    ASSERT_TRUE(AC::ModifierNomElement(e.c6A | (e.g1 << 16), "Demi 1"));
    ASSERT_TRUE(AC::ModifierEffectifElement(e.c4C, "26"));
    // The trailing blank must not spoil the number: 13 is expected when the part is read back.
    ASSERT_TRUE(AC::ModifierEffectifElement(e.c6A | (e.g2 << 16), "13 "));
    ASSERT_TRUE(AC::ModifierEffectifElement(e.c3D, ""));  // empty is 0
    ASSERT_TRUE(AC::ModifierNiveauClasse(e.c4C, 3));      // the level numbered 3
    // The text is read back below as "Section sport", without the blanks at either end.
    ASSERT_TRUE(AC::ModifierInfosClasse(e.c5B, "  Section sport "));
    ASSERT_TRUE(AC::BasculerHorsEnseignementPartie(e.g2));
    etablissement = WinClasse::Unite().Vue().Si(e.c5B)->Etablissement;
    AC::ServicesEdition.ChoisirEtablissement = [&](std::uint32_t& n, const std::string&) {
      n = etablissement;
      return true;
    };
    ASSERT_TRUE(WinClasse::ModifierEtablissementClasse(e.c5B, etablissement));
    AC::ServicesEdition.ChoisirEtablissement = nullptr;
    ASSERT_TRUE(generateur::EnregistrerBase(fichier));
  }
  // The base in memory is released before the load, so that the values checked afterwards can only
  // come from the file.
  generateur::LibererBase(0);
  ASSERT_TRUE(generateur::ChargerBase(fichier, 0));
  // After the load the classes are looked up by name, not by the numbers kept in the school.
  // Finding "4 Euro" proves at the same time that the renaming was saved.
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("4 Euro"));
  // Copied by value because the buffer belongs to the current record: the moves to 3D and 5B below
  // fill it with other classes.
  const TClasse c4 = *WinClasse::Unite().Tampon();
  EXPECT_EQ(c4.Effectif, 26);
  EXPECT_EQ(WinClasse::NiveauClasse(WinClasse::Unite().NumeroCourant()), "4ème");
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("3D"));
  // The school gave 3D 30 pupils, so 0 shows that the empty text was really written and not
  // ignored.
  EXPECT_EQ(WinClasse::Unite().Tampon()->Effectif, 0);
  ASSERT_TRUE(WinClasse::AllerALaClasseDeNom("5B"));
  EXPECT_EQ(WinClasse::Unite().Tampon()->Infos.str(), "Section sport");
  std::map<std::string, std::pair<std::int32_t, bool>> parties;
  // The callback returns false to let the walk go on; both parts have to be met for the map to
  // match.
  WinPartieDeClasse::Unite().Parcourir(0, [&] {
    const TPartieDeClasse* p = WinPartieDeClasse::Unite().Tampon();
    parties[p->Nom.str()] = {p->Effectif, p->HorsEnseignement};
    return false;
  });
  // Only the name of the first part was edited, so its headcount is 0 and its flag false; G2 has
  // the 13 typed and the flag that was toggled.
  EXPECT_EQ(parties, (std::map<std::string, std::pair<std::int32_t, bool>>{
                         {"Demi 1", {0, false}}, {"G2", {13, true}}}));
}

TEST(EditionClasses, ARefusedEditSaysWhyAndChangesNothing) {
  EcoleClasses e;
  ReponsesScriptees reponses;
  // Two refusals are expected, each with its message, hence two answers.
  reponses.Repondre(mrOk).Repondre(mrOk);
  // A name another class has; a part left without a name.
  EXPECT_FALSE(AC::ModifierNomElement(e.c4C, "5b"));
  // A name made of blanks counts as empty. The refusal uses the same message as a name already
  // taken, which is why the same text is expected twice below.
  EXPECT_FALSE(AC::ModifierNomElement(e.c6A | (e.g1 << 16), "  "));
  EXPECT_EQ(Textes(reponses), std::vector<std::string>(2, Traduire("FicRessoNomDejaDansListe")));
  EXPECT_EQ(NomClasse(e.c4C), "4C");
  // A class of the students' base keeps its establishment: nothing is asked.
  bool demande = false;
  // The chooser is replaced by one that accepts at once and records its call. If the edit got as
  // far as asking, demande would become true.
  AC::ServicesEdition.ChoisirEtablissement = [&](std::uint32_t&, const std::string&) {
    demande = true;
    return true;
  };
  // This is the buffer of the current record, not a fixed class: the move on the next line fills
  // it with 3D, and the field changed afterwards is therefore 3D's.
  TClasse* c = WinClasse::Unite().Tampon();
  ASSERT_TRUE(WinClasse::AllerALaClasse(e.c3D));
  c->DivisionGEP = 1;  // as the GEP import leaves it
  // The field was changed in the buffer only; this call writes the record to the base.
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  // Read after the test's own write, so that the comparison at the end concerns the refused edit
  // alone.
  const std::uint64_t avant = WinClasse::Unite().Modification();
  EXPECT_FALSE(AC::ModifierEtablissementClasse(e.c3D));
  EXPECT_FALSE(demande);
  // The list agrees with the edit: the establishment cell of such a class is shown as read-only.
  EXPECT_TRUE(AC::ValeurColonneClasse(AC::ColEtablissement, e.c3D, 0).LectureSeule);
  AC::ServicesEdition.ChoisirEtablissement = nullptr;
  EXPECT_EQ(WinClasse::Unite().Modification(), avant);
}

// Ranks count from 1. A rank that names no row gives back the establishment passed as second
// argument, whether it is 0, negative or past the end.
TEST(EditionClasses, TheEstablishmentChooserKeepsThePreselectedOneWhenNoRowIsSelected) {
  EcoleClasses e;
  const std::uint32_t principal = WinEtablissement::NumeroEtablissementPrincipal();
  ASSERT_NE(principal, 0u);
  // Valider with no row selected: never the record an empty rank names.
  EXPECT_EQ(AC::EtablissementValide(0, principal), principal);
  EXPECT_EQ(AC::EtablissementValide(-1, principal), principal);
  // With a real rank the row wins over the preselection: rank 1 gives the record at that rank
  // although the preselected number is 0.
  EXPECT_EQ(AC::EtablissementValide(1, 0), Xi::NumeroAuRang(WinEtablissement::Unite().Handle(), 1, 3));
  EXPECT_EQ(AC::EtablissementValide(99, principal), principal);
}

// The choice is a value that can be copied and clicked without touching the base; only its
// validation writes the class. The team is checked first, then the effect of the clicks, then the
// write.
TEST(EditionClasses, PrincipalTeachersAreChosenOnACopyAndWrittenThroughTheClass) {
  EcoleClasses e;
  // The team of 6A: the teachers of its courses and of its parts', not a
  // teacher standing for several people.
  e.Cours(e.Francais, 2, AB, {{L::Classe, e.c6A}, {L::Professeur, e.Dupont}});
  // This course names the part G1 and not 6A, so Martin joins the team only if the courses of the
  // parts are searched too.
  e.Cours(e.Maths, 2, AB, {{L::PartieDeClasse, e.g1}, {L::Professeur, e.Martin}});
  // Bernard teaches 5B only and must be absent from the team of 6A.
  e.Cours(e.Maths, 2, AB, {{L::Classe, e.c5B}, {L::Professeur, e.Bernard}});
  const std::uint32_t vacataires = EcoleClasses::Professeur("Vacataires");
  // Three occurrences make this teacher stand for several people, so the course given to 6A on the
  // next line must not bring it into the team.
  ASSERT_TRUE(WinProfesseur::ModifierNombreDOccurencesProfesseur(vacataires, 3));
  e.Cours(e.Francais, 1, AB, {{L::Classe, e.c6A}, {L::Professeur, vacataires}});
  // The number found in a class without a principal teacher; an empty first or second place is
  // compared with it.
  const std::uint32_t aucun = WinProfesseur::NumeroProfesseurParDefaut();
  AC::TChoixProfesseursPrincipaux choix = AC::PreparerChoixProfesseursPrincipaux(e.c6A);
  ASSERT_EQ(choix.Equipe, (std::vector<std::uint32_t>{e.Dupont, e.Martin}));
  struct Cas {
    // The clicks are row numbers: 0 is the row for nobody, 1 is Dupont, 2 is Martin. Thus 1, 2, 1
    // marks both and then removes Dupont, and Martin moves from second to first; 1, 2, 0 clears
    // both places.
    std::vector<std::uint32_t> clics;
    std::uint32_t premier, second;
  } cas[] = {
      {{1}, e.Dupont, aucun},
      {{1, 2}, e.Dupont, e.Martin},
      {{1, 2, 1}, e.Martin, aucun},  // the second becomes first
      {{1, 2, 2}, e.Dupont, aucun},
      {{1, 2, 0}, aucun, aucun},
  };
  for (const Cas& c : cas) {
    // Each case works on a fresh copy, so that the marks left by one do not become the starting
    // point of the next.
    AC::TChoixProfesseursPrincipaux k = choix;
    for (std::uint32_t l : c.clics) k.Basculer(l);
    EXPECT_EQ(k.Premier, c.premier);
    EXPECT_EQ(k.Second, c.second);
  }
  // A third teacher when two are marked changes nothing.
  choix.Equipe.push_back(e.Bernard);
  choix.Basculer(1);
  choix.Basculer(2);
  // Row 3 is Bernard, added by hand because the team has only two teachers. Both places are taken,
  // so the click is ignored and does not push anybody out.
  choix.Basculer(3);
  EXPECT_EQ(choix.Premier, e.Dupont);
  EXPECT_EQ(choix.Second, e.Martin);
  // The clicks wrote nothing: cancelling leaves the class untouched.
  EXPECT_EQ(WinClasse::Unite().Vue().Si(e.c6A)->ProfPrincipal, aucun);
  // Validated: the class changed through its setters, which mark the base
  // modified and record the change of the class.
  CompteurModifications modifications;
  const std::uint64_t avant = WinClasse::Unite().Modification();
  EXPECT_TRUE(AC::ValiderChoixProfesseursPrincipaux(choix));
  EXPECT_GT(modifications.Nombre, 0);
  EXPECT_GT(WinClasse::Unite().Modification(), avant);
  EXPECT_EQ(WinClasse::Unite().Vue().Si(e.c6A)->ProfPrincipal, e.Dupont);
  EXPECT_EQ(WinClasse::Unite().Vue().Si(e.c6A)->ProfPrincipal2, e.Martin);
  // With a principal teacher set, the cell is no longer marked as missing.
  EXPECT_EQ(AC::ValeurColonneClasse(AC::ColProfPrincipal, e.c6A, 0).Manquant, false);
}

// The level and the principal teachers are chosen in the selection pop-up:
// its rows, the marks following the clicks on the copy, nothing written
// when it is cancelled, the choice written when it is validated.
TEST(EditionClasses, TheLevelAndPrincipalTeachersAreChosenInTheSelectionPopUp) {
  EcoleClasses e;
  e.Cours(e.Francais, 2, AB, {{L::Classe, e.c6A}, {L::Professeur, e.Dupont}});
  e.Cours(e.Maths, 2, AB, {{L::Classe, e.c6A}, {L::Professeur, e.Martin}});
  namespace AR = WinAffRessource;
  // The hook forwards to this function, so each pass of the loops below can install its own checks
  // and answer without replacing the hook.
  std::function<std::uint32_t(const AR::TChoixParametre&)> reponse;
  AR::ServicesModification.Choisir = [&](const AR::TChoixParametre& c) { return reponse(c); };
  struct Garde {
    // The hook refers to a local of the test and has to be removed even when an assertion ends the
    // test early.
    ~Garde() { AR::ServicesModification.Choisir = nullptr; }
  } garde;
  const std::string niveauAvant = WinClasse::NiveauClasse(e.c6A);
  // The levels: the default level first, row r the level numbered r - 1.
  for (const std::uint32_t rang : {0u, 4u}) {
    // The pop-up answers with the row counted from 1, and 0 for a cancellation, whereas Texte
    // counts rows from 0. The answer 4 is therefore the row of index 3, "4ème".
    reponse = [rang](const AR::TChoixParametre& c) {
      EXPECT_EQ(c.Titre, "Niveaux");
      EXPECT_EQ(c.TexteAnnuler, "Annuler");
      EXPECT_EQ(c.Texte(0, 0), "Niveau par défaut");
      EXPECT_EQ(c.Texte(3, 0), "4ème");
      return rang;
    };
    EXPECT_EQ(AC::ChoisirNiveauClasse(e.c6A), rang != 0);
    EXPECT_EQ(WinClasse::NiveauClasse(e.c6A), rang == 0 ? niveauAvant : std::string("4ème"));
  }

  const std::uint32_t aucun = WinProfesseur::NumeroProfesseurParDefaut();
  // Reads the class again at each call, which lets the same lambda serve before, during and after
  // the choice.
  const auto principaux = [&] {
    const TClasse* k = WinClasse::Unite().Vue().Si(e.c6A);
    return std::make_pair(k->ProfPrincipal, k->ProfPrincipal2);
  };
  // The cancelled pass comes first on purpose: the second one expects the class still without
  // principal teachers when its pop-up opens, which holds only if the first wrote nothing.
  for (const std::uint32_t rang : {0u, 2u}) {
    reponse = [&, rang](const AR::TChoixParametre& c) {
      EXPECT_EQ(c.Titre, "Équipe pédagogique");
      EXPECT_EQ(c.NombreLignes, 3u);
      EXPECT_EQ(c.Texte(0, 1), "Aucun");
      EXPECT_EQ(c.Texte(1, 1), WinProfesseur::LibelleProfesseur(e.Dupont, 5));
      EXPECT_EQ(c.Texte(2, 1), WinProfesseur::LibelleProfesseur(e.Martin, 5));
      // With no teacher chosen yet, the mark is on the row "Aucun"; the two clicks below move it
      // to the teachers' rows.
      EXPECT_EQ((std::vector<int>{c.Marque(0, 0), c.Marque(1, 0), c.Marque(2, 0)}),
                (std::vector<int>{1, 0, 0}));
      // Martin is clicked before Dupont, and the order of the clicks decides the places: Martin
      // becomes first and Dupont second, although the rows show them the other way round.
      c.Basculer(2);
      c.Basculer(1);
      EXPECT_EQ((std::vector<int>{c.Marque(0, 0), c.Marque(1, 0), c.Marque(2, 0)}),
                (std::vector<int>{0, 1, 1}));
      // The clicks write nothing.
      EXPECT_EQ(principaux(), std::make_pair(aucun, aucun));
      return rang;
    };
    EXPECT_EQ(AC::ChoisirProfesseursPrincipaux(e.c6A), rang != 0);
    // The row returned only says that the choice was validated. Were row 2 toggled once more, a
    // teacher would be missing from the pair expected here.
    EXPECT_EQ(principaux(), rang == 0 ? std::make_pair(aucun, aucun)
                                      : std::make_pair(e.Martin, e.Dupont));
  }
}

// Each case deletes a selection from a new school and checks the one message shown and the classes
// left. An element in use is refused with its reasons; the question concerns only those that can
// go.
TEST(EditionClasses, DeletionIsRefusedWithTheKindsOfUseOrAskedByCounts) {
  using Repondre = std::int32_t;
  struct Cas {
    const char* nom;
    // The selection and the texts are functions because the numbers of the classes and parts exist
    // only once the school of the case has been built.
    std::function<std::vector<std::uint32_t>(EcoleClasses&)> elements;
    std::vector<Repondre> reponses;
    std::function<std::vector<std::string>(EcoleClasses&)> textes;
    std::vector<std::string> restantes;
  } cas[] = {
      {"one class used by courses: told, nothing asked",
       [](EcoleClasses& e) { return std::vector<std::uint32_t>{e.c5B}; },
       {mrOk},
       [](EcoleClasses&) {
         return std::vector<std::string>{
             "La classe 5B ne peut être supprimée : elle est utilisée par des cours."};
       },
       {"3D", "4C", "5B", "6A"}},
      {"three classes, one used: the other two asked",
       [](EcoleClasses& e) { return std::vector<std::uint32_t>{e.c5B, e.c4C, e.c3D}; },
       {mrNo},
       [](EcoleClasses&) {
         // The refusal and the question share one message. The count is 2, for 4C and 3D, since 5B
         // is already excluded; the answer no then keeps all four classes.
         return std::vector<std::string>{
             "La classe 5B ne peut être supprimée : elle est utilisée par des cours.\n" +
             TraduireFormat("WinAffClasseConfirmationSuppressionAutresClasses_D", 2)};
       },
       {"3D", "4C", "5B", "6A"}},
      {"two classes unused: asked, deleted",
       [](EcoleClasses& e) { return std::vector<std::uint32_t>{e.c4C, e.c3D}; },
       {mrYes},
       [](EcoleClasses&) {
         return std::vector<std::string>{
             TraduireFormat("WinAffClasseConfirmationSuppressionPlusieursClasses_D", 2)};
       },
       {"5B", "6A"}},
      {"a class whose part is used: its courses and its part named",
       [](EcoleClasses& e) { return std::vector<std::uint32_t>{e.c6A}; },
       {mrOk},
       [](EcoleClasses&) {
         // 6A is used in two ways, by a course of its own and through G1, and the message joins
         // both reasons instead of stopping at the first.
         return std::vector<std::string>{
             "La classe 6A ne peut être supprimée : elle est utilisée par des cours et une de ses "
             "parties qui ne peut être supprimée."};
       },
       {"3D", "4C", "5B", "6A"}},
      {"several classes all used, and parts all used",
       [](EcoleClasses& e) {
         return std::vector<std::uint32_t>{e.c5B, e.c6A, e.c6A | (e.g1 << 16)};
       },
       {mrOk},
       [](EcoleClasses& e) {
         // 6A is selected both as a class and through its part G1. Nothing can be deleted, so the
         // message has a paragraph for the classes and one for the part, and ends without a
         // question.
         return std::vector<std::string>{
             "Aucune de ces classes ne peut être supprimée : elles sont utilisées par des cours et "
             "une de ses parties qui ne peut être supprimée.\nLa partie de classe " +
             WinPartieDeClasse::LibellePartieDeClasse(e.g1, 2) +
             " ne peut être supprimée : elle est utilisée par des cours."};
       },
       {"3D", "4C", "5B", "6A"}},
      {"a part unused: asked by its label",
       [](EcoleClasses& e) { return std::vector<std::uint32_t>{e.c6A | (e.g2 << 16)}; },
       {mrYes},
       [](EcoleClasses& e) {
         // Only the part goes. The list asked for below has no rows for parts, so the four classes
         // are still expected.
         return std::vector<std::string>{
             TraduireFormat("WinAffClasseConfirmationSuppressionUnePartieDeClasse_S",
                            WinPartieDeClasse::LibellePartieDeClasse(e.g2, 2))};
       },
       {"3D", "4C", "5B", "6A"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EcoleClasses e;
    // These two courses decide the cases: 5B, 6A and G1 are in use, while 4C, 3D and G2 are free.
    e.Cours(e.Francais, 2, AB, {{L::Classe, e.c5B}});
    e.Cours(e.Maths, 2, AB, {{L::Classe, e.c6A}, {L::PartieDeClasse, e.g1}});
    // The texts are built before the deletion, because the label of a part is read from the base
    // and G2 no longer exists once its case has run.
    const std::vector<std::string> attendus = c.textes(e);
    ReponsesScriptees reponses;
    for (Repondre r : c.reponses) reponses.Repondre(r);
    TListeNumeros liste{};
    // The list is initialised and released by hand around the call; its elements are inserted in
    // ascending order, so the parts, shifted by 16 bits, follow the classes.
    Traces::InitialiserListe(liste);
    for (std::uint32_t x : c.elements(e)) Traces::InsererTrie(x, liste);
    AC::SupprimerElementsClasses(liste);
    Traces::LibererListe(liste);
    EXPECT_EQ(Textes(reponses), attendus);
    // A new source is built after the deletion, so the rows come from the base as it now is.
    AC::TSourceClasses s(AC::ColNom, AC::OptionsListeClasses);
    EXPECT_EQ(EcoleClasses::Noms(s), c.restantes);
  }
}

// The stand-in of the courses' calendar test: the classes whose courses
// would lose weeks under any other calendar.
struct CoursHorsCalendrier {
  explicit CoursHorsCalendrier(std::vector<std::uint32_t> cours) : ancien_(WinRessource::Services.CoursCourantHorsCalendrier) {
    // The calendar passed is ignored and the answer depends on the current course, so whoever
    // calls the hook must first have moved to the course in question. The list of courses is
    // copied into the lambda.
    WinRessource::Services.CoursCourantHorsCalendrier = [cours](std::uint32_t) {
      return std::find(cours.begin(), cours.end(), WinCours::Unite().NumeroCourant()) != cours.end();
    };
  }
  // Puts back the test that was installed before, so that the following cases and tests are not
  // affected.
  ~CoursHorsCalendrier() { WinRessource::Services.CoursCourantHorsCalendrier = ancien_; }
  std::function<bool(std::uint32_t)> ancien_;
};

// Each case links some classes, asks what moving one of them to the semesters would entail, and
// compares the lists and the text shown. Links pass from class to class through shared courses and
// groups, while forecast partners are kept in lists of their own.
TEST(ChangementCalendrier, TheClassesAChangeDragsAlongAndThoseThatForbidIt) {
  struct Cas {
    const char* nom;
    // The links of the school, and the class changed.
    std::function<std::uint32_t(EcoleClasses&, std::vector<std::uint32_t>& horsCalendrier)> monter;
    bool possible;
    // In order: the classes dragged along by a shared course or group, those among the linked ones
    // that forbid the change, the forecast partners that cannot follow, and those that do.
    std::vector<std::string> entrainees, incompatibles, bloquees, parService;
    std::function<std::string(EcoleClasses&)> texte;
  } cas[] = {
      {"a group shared by a part of 6A and 5B",
       [](EcoleClasses& e, std::vector<std::uint32_t>&) {
         // 6A has no direct link with 5B: the way goes from 6A to its part G1, from there to the
         // group, and from the group to 5B.
         EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.g1, 3));
         EXPECT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.c5B, 2));
         return e.c6A;
       },
       true, {"5B"}, {}, {}, {},
       [](EcoleClasses&) {
         // The singular text needs a space before the name, unlike the plural one used in the next
         // case.
         return Traduire("WinRessoModificationCalendriernécessiteModifClasse") + " 5B.\n" +
                Traduire("WinRessoModificationCalendrierConfirmezVous");
       }},
      {"a course shared by 4C and 3D, then 3D with 5B",
       [](EcoleClasses& e, std::vector<std::uint32_t>&) {
         // 5B shares nothing with 4C. It is reached through 3D, so the search has to continue from
         // each class it finds.
         e.Cours(e.Francais, 2, AB, {{L::Classe, e.c4C}, {L::Classe, e.c3D}});
         e.Cours(e.Maths, 2, AB, {{L::Classe, e.c3D}, {L::Classe, e.c5B}});
         return e.c4C;
       },
       true, {"3D", "5B"}, {}, {}, {},
       [](EcoleClasses& e) {
         // The message names 5B before 3D, whereas the lists compared in the loop are sorted by
         // name; the order in this text is thus checked on its own.
         return Traduire("WinRessoModificationCalendriernécessiteModifClasses") + NomClasse(e.c5B) +
                ", " + NomClasse(e.c3D) + ".\n" + Traduire("WinRessoModificationCalendrierConfirmezVous");
       }},
      {"a class whose own courses lose weeks",
       [](EcoleClasses& e, std::vector<std::uint32_t>& hors) {
         // The obstacle is the class itself: the change is impossible, yet 4C is not listed among
         // the incompatible classes, which are the linked ones.
         hors.push_back(e.Cours(e.Francais, 2, AB, {{L::Classe, e.c4C}}));
         return e.c4C;
       },
       false, {}, {}, {}, {},
       [](EcoleClasses&) { return Traduire("WinRessoModificationCalendrierCoursClasseIncompatibles"); }},
      {"a linked class whose courses lose weeks",
       [](EcoleClasses& e, std::vector<std::uint32_t>& hors) {
         e.Cours(e.Francais, 2, AB, {{L::Classe, e.c4C}, {L::Classe, e.c3D}});
         // 4C is dragged along by the course it shares with 3D, but this other course would lose
         // weeks. It appears in both lists, and the change of 3D is impossible.
         hors.push_back(e.Cours(e.Maths, 2, AB, {{L::Classe, e.c4C}}));
         return e.c3D;
       },
       false, {"4C"}, {"4C"}, {}, {},
       [](EcoleClasses&) {
         return Traduire("WinRessoModificationCalendrierEntraineModifClasse") + " 4C\n" +
                Traduire("WinRessoModificationCalendrierMaisCoursClasseIncompatibles");
       }},
      {"a forecast partner that follows",
       [](EcoleClasses& e, std::vector<std::uint32_t>&) {
         // Stands for the forecast partners: 5B has 3D, the other classes have none. The lambda
         // refers to the school of the case, so the loop removes it before that school is
         // destroyed.
         AC::ServicesEdition.ClassesAlignees = [&e](std::uint32_t c) {
           return c == e.c5B ? std::vector<std::uint32_t>{e.c3D} : std::vector<std::uint32_t>{};
         };
         return e.c5B;
       },
       true, {}, {}, {}, {"3D"},
       [](EcoleClasses&) {
         return Traduire("WinRessoModificationCalendriernécessiteModifClasse") + " 3D.\n" +
                Traduire("WinRessoModificationCalendrierConfirmezVous");
       }},
      {"a forecast partner that cannot follow",
       [](EcoleClasses& e, std::vector<std::uint32_t>& hors) {
         // A partner that cannot follow does not prevent the change of 5B, unlike a linked class.
         // It is only listed as blocked, and with nobody else to move the text is empty.
         hors.push_back(e.Cours(e.Francais, 2, AB, {{L::Classe, e.c4C}}));
         AC::ServicesEdition.ClassesAlignees = [&e](std::uint32_t c) {
           return c == e.c5B ? std::vector<std::uint32_t>{e.c4C} : std::vector<std::uint32_t>{};
         };
         return e.c5B;
       },
       true, {}, {}, {"4C"}, {},
       [](EcoleClasses&) { return std::string(); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EcoleClasses e;
    for (std::uint32_t k : {e.c6A, e.c5B, e.c4C, e.c3D})
      ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(k, e.trimestres));
    std::vector<std::uint32_t> hors;
    const std::uint32_t classe = c.monter(e, hors);
    // Installed after the case has been set up, because the list of courses is filled there and
    // copied here; built earlier, it would be empty.
    CoursHorsCalendrier stand(hors);
    AC::TImpactCalendrier i;
    AC::CalculerImpactCalendrier(e.semestres, classe, i);
    // Turns numbers into names and sorts them, so that the comparison does not depend on the order
    // in which the classes were found.
    auto noms = [](const std::vector<std::uint32_t>& v) {
      std::vector<std::string> n;
      for (std::uint32_t x : v) n.push_back(NomClasse(x));
      std::sort(n.begin(), n.end());
      return n;
    };
    EXPECT_EQ(i.Possible, c.possible);
    EXPECT_EQ(noms(i.ClassesEntrainees), c.entrainees);
    EXPECT_EQ(noms(i.ClassesIncompatibles), c.incompatibles);
    EXPECT_EQ(noms(i.ClassesServiceBloquees), c.bloquees);
    EXPECT_EQ(noms(i.ClassesServiceEntrainees), c.parService);
    EXPECT_EQ(AC::TexteImpactCalendrier(i, classe), c.texte(e));
    AC::ServicesEdition.ClassesAlignees = nullptr;
  }
}

// The impact of a new calendar tells that availabilities would go exactly
// when the class holds one the change deletes: one over some weeks only of
// the year, not one over the whole year, nor another class's.
TEST(ChangementCalendrier, TheImpactForeseesTheAvailabilitiesTheChangeDeletes) {
  EcoleClasses e;
  namespace D = WinDisponibilite;
  for (std::uint32_t k : {e.c6A, e.c5B, e.c4C, e.c3D})
    ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(k, e.trimestres));
  // Starts from a new impact at each call, so nothing found for one class can remain in the answer
  // for the next.
  const auto supprime = [&](std::uint32_t classe) {
    AC::TImpactCalendrier i;
    AC::CalculerImpactCalendrier(e.semestres, classe, i);
    return i.SuppressionDisponibilites;
  };
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Classe, e.c6A, 2, 0, 5,
                                    TypeDomaineHebdomadaire::Intervalle(1, 52)));
  // Noted at once, since creating the second availability makes that one current.
  const std::uint32_t annee = D::Unite().NumeroCourant();
  EXPECT_FALSE(supprime(e.c6A));
  ASSERT_TRUE(D::CreerDisponibilite(D::GA_Classe, e.c6A, 2, 10, 12,
                                    TypeDomaineHebdomadaire::Intervalle(3, 4)));
  const std::uint32_t partielle = D::Unite().NumeroCourant();
  EXPECT_TRUE(supprime(e.c6A));
  EXPECT_FALSE(supprime(e.c4C));
  // Carries out what was only foreseen above. The two checks that follow confirm it: the
  // availability over the year remains and the one over weeks 3 to 4 is gone.
  AC::AppliquerCalendrierSansConfirmation(e.c6A, e.semestres);
  EXPECT_TRUE(D::Unite().Vue().Si(annee));
  EXPECT_FALSE(D::Unite().Vue().Si(partielle));
  // 6A still holds an availability, but no longer one the change would delete.
  EXPECT_FALSE(supprime(e.c6A));
}

// Goes through a refusal, an acceptance, and a change of both linked classes at once. The steps
// build on each other: the second starts from the calendars the refusal left untouched, the third
// from the semesters set by the second.
TEST(ChangementCalendrier, TheToggleChangesTheLinkedClassesAfterOneQuestion) {
  EcoleClasses e;
  for (std::uint32_t k : {e.c6A, e.c5B, e.c4C, e.c3D})
    ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(k, e.trimestres));
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.g1, 3));
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.c5B, 2));
  auto calendrier = [](std::uint32_t c) { return WinClasse::Unite().Vue().Si(c)->Calendrier; };
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    EXPECT_FALSE(AC::BasculerCalendrierClasse(e.c6A));
    EXPECT_EQ(calendrier(e.c5B), e.trimestres);
    EXPECT_EQ(calendrier(e.c6A), e.trimestres);
  }
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(AC::BasculerCalendrierClasse(e.c6A));
    EXPECT_EQ(calendrier(e.c6A), e.semestres);
    EXPECT_EQ(calendrier(e.c5B), e.semestres);
    // 4C shares neither the group nor a course with 6A, so it keeps its calendar.
    EXPECT_EQ(calendrier(e.c4C), e.trimestres);
  }
  // Both classes of the pair selected: nobody else to name, nothing asked.
  {
    ReponsesScriptees reponses;
    // This selection is shared by the whole program, hence emptied before it is filled and again
    // at the end of the block.
    TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
    Traces::ViderListe(s);
    Traces::InsererTrie(e.c6A, s);
    Traces::InsererTrie(e.c5B, s);
    // The argument is the rank of the calendar: 1 brings both classes back to the terms.
    EXPECT_TRUE(AC::ModifierCalendrierClasses(1));
    EXPECT_TRUE(reponses.MessagesAffiches().empty());
    EXPECT_EQ(calendrier(e.c6A), e.trimestres);
    EXPECT_EQ(calendrier(e.c5B), e.trimestres);
    Traces::ViderListe(s);
  }
  // A class without calendar goes to the first one.
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(e.c3D, 0));
  EXPECT_TRUE(AC::BasculerCalendrierClasse(e.c3D));
  EXPECT_EQ(calendrier(e.c3D), e.trimestres);
}

// Editer › Modifier le découpage: the calendars offered in the selection
// pop-up by rank and label; Annuler changes nothing; the row chosen moves the
// selected class and the class sharing its group, after the question naming
// that class.
TEST(ChangementCalendrier, TheCommandChoosesTheCalendarInTheSelectionPopUp) {
  EcoleClasses e;
  for (std::uint32_t k : {e.c6A, e.c5B, e.c4C, e.c3D})
    ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(k, e.trimestres));
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.g1, 3));
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.c5B, 2));
  auto calendrier = [](std::uint32_t c) { return WinClasse::Unite().Vue().Si(c)->Calendrier; };
  namespace AR = WinAffRessource;
  // The row the pop-up will answer: 0 for Annuler, then 2, the second row, which is the semesters.
  // The hook reads it by reference, so changing it is enough for the second run.
  std::uint32_t choisi = 0;
  std::vector<std::string> lignes;
  AR::ServicesModification.Choisir = [&](const AR::TChoixParametre& c) {
    EXPECT_EQ(c.Titre, "Découpage");
    EXPECT_EQ(c.TexteAnnuler, "Annuler");
    lignes.clear();
    for (std::uint32_t r = 0; r < c.NombreLignes; ++r) lignes.push_back(c.Texte(r, 0));
    return choisi;
  };
  struct Garde {
    // Removes the hook, which refers to locals, and empties the shared selection, however the test
    // ends.
    ~Garde() {
      AR::ServicesModification.Choisir = nullptr;
      Traces::ViderListe(WinAffichage::InfosListe(3).Selection);
    }
  } garde;
  // Only 6A is selected, so 5B can change only through the group they share.
  Traces::InsererTrie(e.c6A, WinAffichage::InfosListe(3).Selection);
  {
    ReponsesScriptees reponses;
    EXPECT_FALSE(AC::ChoisirCalendrierDesClasses());
    EXPECT_EQ(lignes, (std::vector<std::string>{"Trimestres", "Semestres"}));
    EXPECT_TRUE(reponses.MessagesAffiches().empty());
    EXPECT_EQ(calendrier(e.c6A), e.trimestres);
  }
  choisi = 2;
  ReponsesScriptees reponses;
  reponses.Repondre(mrYes);
  EXPECT_TRUE(AC::ChoisirCalendrierDesClasses());
  // A single message must name 5B; it is the question that the answer queued above accepts.
  ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_NE(reponses.MessagesAffiches()[0].Texte.find("5B"), std::string::npos)
      << reponses.MessagesAffiches()[0].Texte;
  EXPECT_EQ(calendrier(e.c6A), e.semestres);
  EXPECT_EQ(calendrier(e.c5B), e.semestres);
  EXPECT_EQ(calendrier(e.c4C), e.trimestres);
}

// "Affecter un MEF": the selected classes' formations changed after one
// question when they are several, each linked class given its services.
TEST(FormationsDesClasses, TheChosenFormationsAreAppliedAfterOneQuestion) {
  EcoleClasses e;
  ASSERT_TRUE(WinMEF::CreerMEF("10010", "001", "6E", "Sixième", false));
  const std::uint32_t mef = WinMEF::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationMatiereMEF::CreerRelationMatiereMEF(0, e.Maths, mef, false));
  // The relation just created is the current record, so its buffer can be completed here and
  // written back two lines below.
  TRelationMatiereMEF& r = *WinRelationMatiereMEF::Unite().Tampon();
  r.DureeClasseEtablissement = 240;
  Xi::Modifier(WinRelationMatiereMEF::Unite().Handle());
  TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
  Traces::ViderListe(s);
  Traces::InsererTrie(e.c6A, s);
  Traces::InsererTrie(e.c5B, s);
  const std::vector<std::uint32_t> classes = AC::ClassesDeLaSelection();
  EXPECT_EQ(classes.size(), 2u);
  // The choice covers both classes and has one row, since the base holds a single formation.
  TListeSelectionMef choix(classes);
  ASSERT_EQ(choix.Nombre(), 1u);
  choix.Selection(0).Basculer();
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrNo);
    // A refusal must leave the choice as it was: the same object is validated again below and has
    // to link both classes then.
    EXPECT_FALSE(AC::ValiderChoixMEF(choix));
    EXPECT_EQ(Textes(reponses), std::vector<std::string>{Traduire("WinAffClasseConfirmerModifMEFClasse")});
    EXPECT_EQ(WinRelationClasseMEF::NombreDeRelationsClasseMEF(), 0u);
  }
  {
    ReponsesScriptees reponses;
    reponses.Repondre(mrYes);
    EXPECT_TRUE(AC::ValiderChoixMEF(choix));
    EXPECT_EQ(WinRelationClasseMEF::NombreDeRelationsClasseMEF(), 2u);
    // The formation has one subject, Maths, so each class linked receives one service: two
    // classes, two services.
    EXPECT_EQ(WinServicePrevisionnel::NombreDeServicesPrevisionnels(), 2u);
  }
  // One class: nothing asked.
  TListeSelectionMef une({e.c6A});
  // Asks for no link at all for 6A, the reverse of what was validated above.
  une.FixerEtats(MefLieAAucun);
  {
    ReponsesScriptees reponses;
    EXPECT_TRUE(AC::ValiderChoixMEF(une));
    EXPECT_TRUE(reponses.MessagesAffiches().empty());
  }
  EXPECT_FALSE(WinRelationClasseMEF::ExisteRelationClasseMEF(e.c6A, mef));
  // Of the two services, the one of 6A went with its link; that of 5B, outside this choice,
  // remains.
  EXPECT_EQ(WinServicePrevisionnel::NombreDeServicesPrevisionnels(), 1u);
  Traces::ViderListe(s);
}

}  // namespace
}  // namespace zem::tests
