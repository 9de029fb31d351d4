// The entries of the teacher lists that go through a choice beside the list
// (civility, discipline, status, preferred subject, maximum of overtime) or
// a duration (the service), each a row of a table stored, saved and read
// back; a cancelled choice and a refused value change nothing; the
// commands on the selected teachers (service, status, preferred subject)
// with their confirmations and their report of the teachers left unchanged.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/relations/WinStatut.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem::tests {
namespace {

namespace AP = WinAffProfesseur;
namespace AR = WinAffRessource;

// A school whose choices are answered by a scripted row, whose service
// entry types a scripted duration, with the teachers list current.
struct EcoleEntrees : EcoleGrilles {
  // Handed to WinAffichage by address, so it must outlive each use of the current composition; the
  // destructor withdraws it before this member goes.
  TCompositionAffichage Composition;
  // Each choice the code under test opens, in order. It grows until a test clears it.
  std::vector<AR::TChoixParametre> Choix;
  // The row answered to the next choice, counted from 1; 0 stands for a cancelled choice.
  std::uint32_t Rang = 1;
  // In minutes. Apport is what the scripted entry types, ApportPropose the value it was offered;
  // -1 means that the entry was not opened since the last reset.
  std::int32_t Apport = 0, ApportPropose = -1;
  // False makes the service entry answer as cancelled, though the minutes have still been written.
  bool ApportValide = true;

  // Fills hooks and state that are global to the program, with lambdas that hold this fixture's
  // address: one fixture at a time, and the destructor has to undo them.
  EcoleEntrees() {
    WinAffichage::DefinirCompositionCourante(&Composition);
    Composition.GenreListe = 2;
    WinAffichage::GroupeDeTravailCourant = 3;
    // An element of the list is its own resource number, of group 0, so Selectionner can put
    // teacher numbers straight into the selection.
    WinAffichage::InfosListe(2).ElementVersRessource = [](std::uint32_t e, std::uint32_t& n,
                                                          std::uint32_t& g) {
      n = e;
      g = 0;
      return true;
    };
    // The choice is recorded before it is answered, so even a cancelled one can be examined
    // afterwards.
    AR::ServicesModification.Choisir = [this](const AR::TChoixParametre& c) {
      Choix.push_back(c);
      return Rang;
    };
    // The offered value is kept first: the same reference carries the answer back, and the next
    // line overwrites it.
    AP::Services.SaisirApport = [this](std::int32_t& minutes) {
      ApportPropose = minutes;
      minutes = Apport;
      return ApportValide;
    };
  }
  // Runs before the base school is torn down. A hook left in place would call into a destroyed
  // fixture from the next test.
  ~EcoleEntrees() {
    AR::ServicesModification = {};
    AP::Services.SaisirApport = nullptr;
    WinAffichage::InfosListe(2).ElementVersRessource = nullptr;
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::GroupeDeTravailCourant = 0;
  }
  // Replaces the whole selection instead of adding to it, so no teacher stays selected from one
  // table row to the next.
  void Selectionner(const std::vector<std::uint32_t>& professeurs) {
    TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
    Traces::ViderListe(s);
    for (std::uint32_t p : professeurs) Traces::InsererTrie(p, s);
  }
  // Copies the record out while the unit is placed on the teacher; the copy stays as it was when
  // later calls move or change the buffer. If the inner function is not run, the result is a
  // record of zeros.
  static TProfesseur Lire(std::uint32_t p) {
    TProfesseur f{};
    WinProfesseur::Unite().AppliquerA(p, [&] {
      f = *WinProfesseur::Unite().Tampon();
      return true;
    });
    return f;
  }
};

// The record number at a rank, counted from 1, in one index. The tests use it to know which record
// a scripted row should designate.
std::uint32_t AuRang(void* handle, std::uint32_t rang, std::uint32_t index) {
  return Xi::NumeroAuRang(handle, rang, index);
}

TEST(EntreesProfesseurs, EachChoiceIsStoredAndReadBackAfterSaving) {
  EcoleEntrees e;
  ASSERT_TRUE(WinDiscipline::CreerDiscipline("LETTRES"));
  ASSERT_TRUE(WinStatut::CreerStatut("Stagiaire", WinStatut::StatutProvisoire, false));
  const std::uint32_t d = e.Dupont, m = e.Martin, b = e.Bernard;
  struct Cas {
    const char* nom;
    std::uint32_t rang;
    std::function<AP::TResultatEntree()> entree;
    bool continuer;  // the teacher had the default value
    std::function<bool(const TProfesseur&)> attendu;
    const char* titre;
  };
  // The expected numbers are read at rank 2 of an index, and the cases answer row 2: they pass
  // only if the choice lists its rows in that same order.
  const std::uint32_t civilite = AuRang(WinCivilite::Unite().Handle(), 2, WinCivilite::IndexLibelle);
  const std::uint32_t discipline =
      AuRang(WinDiscipline::Unite().Handle(), 2, WinDiscipline::IndexLibelleNom);
  // NumeroCourant reads whatever record the unit stands on, so the move to the label has to come
  // just before it.
  ASSERT_TRUE(WinStatut::AllerAuStatutDeLibelle("Stagiaire"));
  const std::uint32_t stagiaire = WinStatut::Unite().NumeroCourant();
  // The rank is searched because it depends on the other statuses of the base. It stays 0 if none
  // matches, which would act as a cancelled choice, hence the assertion below.
  std::uint32_t rangStagiaire = 0;
  for (std::uint32_t r = 1; r <= WinStatut::NombreDeStatuts(); ++r)
    if (AuRang(WinStatut::Unite().Handle(), r, WinStatut::IndexDefautLibelle) == stagiaire)
      rangStagiaire = r;
  ASSERT_NE(rangStagiaire, 0u);
  const std::uint32_t matiere =
      AuRang(WinMatiere::Unite().Handle(), 2, WinMatiere::IndexLibelleCode);
  // Finding the default subject on the teacher later would not show that a choice had been stored.
  ASSERT_NE(matiere, WinMatiere::NumeroMatiereParDefaut());
  // Read before the table runs, since its first row overwrites this civility.
  const bool civiliteParDefaut =
      EcoleEntrees::Lire(d).Civilite == WinCivilite::NumeroCiviliteParDefaut();
  const Cas cas[] = {
      {"civility", 2, [&] { return AP::EditerCiviliteProfesseur(d); }, civiliteParDefaut,
       [&](const TProfesseur& p) { return p.Civilite == civilite; }, "Civilités"},
      {"discipline", 2, [&] { return AP::EditerDisciplineProfesseur(m); }, true,
       [&](const TProfesseur& p) { return p.Discipline == discipline; }, "Disciplines"},
      {"status", rangStagiaire, [&] { return AP::ModifierStatutProfesseur(b); }, false,
       [&](const TProfesseur& p) { return p.Statut == stagiaire; }, "Statuts"},
      {"preferred subject", 2, [&] { return AP::EditerMatierePreferentielleProfesseur(d); }, false,
       [&](const TProfesseur& p) { return p.Matiere == matiere; }, "Matière préférentielle"},
      {"overtime, last step", 21, [&] { return AP::EditerMaxHeuresServicesProfesseur(m); }, false,
       [](const TProfesseur& p) { return p.MaxHeuresServices == 600; },
       "Heures supplémentaires maximum"},
  };
  // Runs parallel to the table: the teacher each row writes to, in the same order. A row added
  // above needs its teacher here. Dupont and Martin come twice, but with different fields, so
  // every expectation still holds once all rows have run.
  const std::uint32_t qui[] = {d, m, b, d, m};
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    SCOPED_TRACE(c.nom);
    e.Rang = c.rang;
    // Without this the count of one choice below would hold for the first row only.
    e.Choix.clear();
    ReponsesScriptees reponses;
    const AP::TResultatEntree r = c.entree();
    EXPECT_TRUE(r.Modifie);
    EXPECT_EQ(r.Continuer, c.continuer);
    EXPECT_TRUE(reponses.MessagesAffiches().empty());
    ASSERT_EQ(e.Choix.size(), 1u);
    EXPECT_EQ(e.Choix[0].Titre, c.titre);
    EXPECT_TRUE(c.attendu(EcoleEntrees::Lire(qui[i])));
  }
  // 18 h 30 is 1110 minutes. It is typed directly, with no choice, and checked again after the
  // reload.
  ASSERT_TRUE(AP::ModifierQuotiteProfesseur(b, 18 * 60 + 30));
  // The status and subject choices show the kind and "Aucune matière".
  e.Choix.clear();
  // Row 0 cancels both choices: they are opened only to be recorded, and the values stored above
  // stay for the reload.
  e.Rang = 0;
  AP::ModifierStatutProfesseur(b);
  AP::EditerMatierePreferentielleProfesseur(d);
  ASSERT_EQ(e.Choix.size(), 2u);
  // Texte counts rows from 0 while the scripted answer counts from 1, hence the -1; column 1 is
  // the kind.
  EXPECT_EQ(e.Choix[0].Texte(rangStagiaire - 1, 1),
            Traduction::Traduire("WinAffProfesseurStatutTRMDProvisoire"));
  // The status choice has its title row, and its kind column holds
  // "Non titulaire" whole, centred.
  EXPECT_EQ(e.Choix[0].Entetes,
            (std::vector<std::string>{Traduction::Traduire("WinAffProfesseurStatutLibelle"),
                                      Traduction::Traduire("WinAffProfesseurStatutTRMD")}));
  ASSERT_EQ(e.Choix[0].Colonnes.size(), 2u);
  EXPECT_GE(e.Choix[0].Colonnes[1].second,
            QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Non titulaire")) + 6);
  EXPECT_EQ(e.Choix[0].Alignements, (std::vector<int>{0, 1}));
  EXPECT_EQ(e.Choix[1].Texte(0, 1), "Aucune matière");

  DossierTemporaire dossier;
  // Kept to be put back, as the provider is shared by the whole program.
  const Version::TFournisseurVersion ancienne = Version::Services.FournisseurVersion;
  Version::Services.FournisseurVersion = [](TypeVersion& v) { v = Version::Creer("ZEM", 12, 0, 9, 2); };
  ASSERT_TRUE(generateur::EnregistrerBase(dossier.fichier("Entrees.ZEM")));
  // The base is emptied between saving and loading, so the values checked below come from the file
  // and not from memory.
  generateur::LibererBase(0);
  // The result is held back and asserted only once the provider is restored, so a failed load does
  // not leave the fixed version to the following tests.
  const bool lue = generateur::ChargerBase(dossier.fichier("Entrees.ZEM"), 0);
  Version::Services.FournisseurVersion = ancienne;
  ASSERT_TRUE(lue);
  // The same expectations as before saving, on the same teacher numbers: the numbers must survive
  // the reload too.
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(cas[i].nom);
    EXPECT_TRUE(cas[i].attendu(EcoleEntrees::Lire(qui[i])));
  }
  EXPECT_EQ(EcoleEntrees::Lire(b).QuotiteService, 18 * 60 + 30);
}

TEST(EntreesProfesseurs, ACancelledChoiceOrARefusedValueChangesNothing) {
  EcoleEntrees e;
  // A copy by value, compared field by field once all the refused entries have been tried.
  const TProfesseur avant = EcoleEntrees::Lire(e.Dupont);
  // Cancelled, or a row beyond the choice.
  for (const std::uint32_t rang : {0u, 500u}) {
    // Both kinds of answer must end alike: nothing modified and no message.
    e.Rang = rang;
    ReponsesScriptees reponses;
    EXPECT_FALSE(AP::EditerCiviliteProfesseur(e.Dupont).Modifie);
    EXPECT_FALSE(AP::EditerDisciplineProfesseur(e.Dupont).Modifie);
    EXPECT_FALSE(AP::ModifierStatutProfesseur(e.Dupont).Modifie);
    EXPECT_FALSE(AP::EditerMaxHeuresServicesProfesseur(e.Dupont).Modifie);
    EXPECT_TRUE(reponses.MessagesAffiches().empty());
  }
  // A service beyond 99 hours, a teacher that is no more.
  EXPECT_FALSE(AP::ModifierQuotiteProfesseur(e.Dupont, AP::QuotiteMax + 1));
  // The loop left row 500. With a valid row again, the refusal can only come from the teacher's
  // number.
  e.Rang = 2;
  EXPECT_FALSE(AP::EditerCiviliteProfesseur(999999).Modifie);
  const TProfesseur apres = EcoleEntrees::Lire(e.Dupont);
  EXPECT_EQ(apres.Civilite, avant.Civilite);
  EXPECT_EQ(apres.Discipline, avant.Discipline);
  EXPECT_EQ(apres.Statut, avant.Statut);
  EXPECT_EQ(apres.QuotiteService, avant.QuotiteService);
  EXPECT_EQ(apres.MaxHeuresServices, avant.MaxHeuresServices);
  // The default teacher refuses: the beep and the message, his record kept.
  int bips = 0;
  // Holds the address of a local counter, so it is removed at the end of the test.
  AP::Services.Bip = [&] { ++bips; };
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  const std::uint32_t statut = EcoleEntrees::Lire(defaut).Statut;
  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  e.Rang = 2;
  EXPECT_FALSE(AP::ModifierStatutProfesseur(defaut).Modifie);
  EXPECT_EQ(EcoleEntrees::Lire(defaut).Statut, statut);
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_EQ(bips, 1);
  AP::Services.Bip = nullptr;
}

TEST(EntreesProfesseurs, TheSelectionCommandsConfirmAndNameTheTeachersLeft) {
  // The values index the array of commands below; the two orders must stay the same.
  enum Commande { Apport, Statut, Matiere };
  struct Cas {
    const char* nom;
    Commande commande;
    std::vector<std::uint32_t> selection;  // 0 stands for the default teacher
    std::vector<std::int32_t> reponses;
    // Whether the selected teachers end with the new value. The default teacher is left out of
    // this check.
    bool change;
    std::size_t messages;
  };
  EcoleEntrees e;
  ASSERT_TRUE(WinStatut::CreerStatut("Stagiaire", WinStatut::StatutProvisoire, false));
  const std::uint32_t d = e.Dupont, m = e.Martin, b = e.Bernard;
  // 900 minutes, unlike the 1080 given back to every teacher before each row.
  e.Apport = 15 * 60;
  const auto rangDe = [](std::uint32_t statut) {
    for (std::uint32_t r = 1; r <= WinStatut::NombreDeStatuts(); ++r)
      if (AuRang(WinStatut::Unite().Handle(), r, WinStatut::IndexDefautLibelle) == statut) return r;
    return 0u;
  };
  ASSERT_TRUE(WinStatut::AllerAuStatutDeLibelle("Stagiaire"));
  const std::uint32_t stagiaire = WinStatut::Unite().NumeroCourant();
  const std::uint32_t matiere = AuRang(WinMatiere::Unite().Handle(), 2, WinMatiere::IndexLibelleCode);
  // Each row scripts as many answers as it expects messages. In the last one, the question takes
  // mrYes and the report mrOk; Martin is changed all the same.
  const Cas cas[] = {
      {"service, one teacher: no question", Apport, {d}, {}, true, 0},
      {"service, three: Yes", Apport, {d, m, b}, {mrYes}, true, 1},
      {"service, two: No", Apport, {d, m}, {mrNo}, false, 1},
      {"status, three: Yes", Statut, {d, m, b}, {mrYes}, true, 1},
      {"status, two: No", Statut, {d, m}, {mrNo}, false, 1},
      {"subject, one: still asked", Matiere, {d}, {mrYes}, true, 1},
      {"subject, No", Matiere, {m, b}, {mrNo}, false, 1},
      {"status with the default teacher: he is named", Statut, {0, m}, {mrYes, mrOk}, true, 2},
  };
  const std::function<void()> commandes[] = {AP::AffecterApportSelection, AP::ModifierStatutSelection,
                                             AP::ModifierMatierePreferentielleSelection};
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Every teacher back to what the commands do not give.
    for (std::uint32_t p : {d, m, b}) {
      // Without this reset, the row "service, two: No" would find the 900 minutes left by the Yes
      // before it and take them for a change.
      ASSERT_TRUE(WinProfesseur::ModifierQuotiteServiceProfesseur(p, 18 * 60));
      ASSERT_TRUE(WinProfesseur::ModifierStatutProfesseur(p, WinStatut::NumeroStatutDefinitifParDefaut()));
      ASSERT_TRUE(WinProfesseur::ModifierMatiereProfesseur(p, WinMatiere::NumeroMatiereParDefaut()));
    }
    std::vector<std::uint32_t> choisis;
    for (std::uint32_t p : c.selection) choisis.push_back(p == 0 ? defaut : p);
    e.Selectionner(choisis);
    e.Rang = c.commande == Statut ? rangDe(stagiaire) : 2;
    // Otherwise the 1080 offered in an earlier row could pass for an offer made in this one.
    e.ApportPropose = -1;
    ReponsesScriptees reponses;
    for (std::int32_t r : c.reponses) reponses.Repondre(r);
    commandes[c.commande]();
    EXPECT_EQ(reponses.MessagesAffiches().size(), c.messages);
    for (std::uint32_t p : choisis) {
      if (p == defaut) continue;
      const TProfesseur t = EcoleEntrees::Lire(p);
      if (c.commande == Apport) {
        EXPECT_EQ(e.ApportPropose, 18 * 60);  // the first teacher's service offered
        // After Yes, 900 == 900 gives true; after No, 1080 == 900 gives false. Both are compared
        // with the expected change, so a missing and an unwanted change fail alike.
        EXPECT_EQ(t.QuotiteService == 15 * 60, c.change);
      } else if (c.commande == Statut) {
        EXPECT_EQ(t.Statut == stagiaire, c.change);
      } else {
        EXPECT_EQ(t.Matiere == matiere, c.change);
      }
    }
    // The first message is the question; the second is the report, which must carry the default
    // teacher's label.
    if (c.messages == 2) {
      const auto messages = reponses.MessagesAffiches();
      EXPECT_NE(messages[1].Texte.find(WinProfesseur::LibelleProfesseur(defaut, 2)),
                std::string::npos);
    }
  }
  // The service entry cancelled, or with another list current: nothing.
  e.Selectionner({d});
  // Dupont stands at 1080 since the last reset, as the last row changed only statuses.
  e.ApportValide = false;
  AP::AffecterApportSelection();
  e.ApportValide = true;
  // The entry is valid again, so only the kind of the current list can stop the command. One
  // reading then covers both calls: 900 would mean that one of them went through.
  e.Composition.GenreListe = 3;
  AP::AffecterApportSelection();
  EXPECT_EQ(EcoleEntrees::Lire(d).QuotiteService, 18 * 60);
}

}  // namespace
}  // namespace zem::tests
