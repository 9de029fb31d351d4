// The dialog that defines the consultation modes, without its screen: the
// modes it shows when it opens, the passwords it accepts, its feature boxes,
// and what it stores in the base when it closes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Traduction.h"
#include "store/ModesConsultation.h"
#include "store/MultiFichier.h"
#include "store/NetBases.h"
#include "store/Utilisateur.h"
#include "store/WinBase.h"
#include "store/WinFichier.h"
#include "store/WinModeConsult.h"
#include "support/HorlogeFixe.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace {

using WinModeConsult::TDialogueModes;
using WinModeConsult::TEtatMode;
using WinModeConsult::TFocus;

class ModeConsult : public ::testing::Test {
 protected:
  void SetUp() override {
    // A loaded main base, which a change marks modified.
    MultiFichier::FichiersZEM().AjouterFichier();
    MultiFichier::FichiersZEM().SetCharge(0, true);
    NetBases::LectureEnCours = false;
    ModesConsultation::ReinitialiserModesConsultation();
    reponses_.ReponseParDefaut(mrOk);
  }

  static bool Modifiee() { return MultiFichier::FichiersZEM().BaseModifiee(0); }
  static void NonModifiee() { MultiFichier::FichiersZEM().SetModifie(0, false); }
  std::string Stocke(int k) const {
    return ModesConsultation::Decoder(p_.MotDePasse[k]->vue()).Texte();
  }
  void Stocker(int k, const std::string& motDePasse) {
    ModesConsultation::Coder(motDePasse, *p_.MotDePasse[k]);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> m;
    for (const MessageRecu& r : reponses_.MessagesAffiches()) m.push_back(r.Texte);
    return m;
  }
  static std::string T(const char* cle) { return Traduction::Traduire(cle); }

  // The user defines mode k: enters its button, switches it on when it is
  // off, types the password and Return, the confirmation and Return.
  static void Definir(TDialogueModes& d, int k, const std::string& motDePasse) {
    d.EntrerMode(k);
    if (!d.Modes[k].Actif) d.ButtonModeClick(k);
    d.EntrerMode(k);
    d.EditPasswordChange(k, motDePasse);
    d.EditPasswordKeyPress(k);
    d.EditConfirmChange(k, motDePasse);
    d.EditConfirmKeyPress(k);
  }

  ModesConsultation::TChampsConsultation p_ = ModesConsultation::Champs();
  ReponsesScriptees reponses_;
};

TEST_F(ModeConsult, OpeningShowsTheStoredModes) {
  struct Cas {
    const char* nom;
    std::string mode1, mode2;
    bool actif1, complet1, actif2, complet2;
  } cas[] = {
      {"no mode", "", "", false, false, false, false},
      {"mode 1", "Alpha", "", true, true, false, false},
      {"both modes", "Alpha", "Beta", true, true, true, true},
      // The second mode is shown only under a first one.
      {"mode 2 alone", "", "Beta", false, false, false, false},
      // The marker is no password and is never shown.
      {"the marker", std::string(Utilisateur::MarqueSansMotDePasse), "", false, false, false,
       false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Stocker(0, c.mode1);
    Stocker(1, c.mode2);
    TDialogueModes d;
    d.FormCreate();
    const bool actifs[] = {c.actif1, c.actif2}, complets[] = {c.complet1, c.complet2};
    for (int k = 0; k < 2; ++k) {
      const TEtatMode& m = d.Modes[k];
      SCOPED_TRACE(k);
      EXPECT_EQ(m.Actif, actifs[k]);
      EXPECT_EQ(m.GroupeActif, actifs[k]);
      EXPECT_EQ(m.Saisi, complets[k]);
      EXPECT_EQ(m.Complet, complets[k]);
      // A stored password comes back typed and confirmed; the confirmation
      // is closed until the password changes.
      const std::string attendu = complets[k] ? (k == 0 ? c.mode1 : c.mode2) : "";
      EXPECT_EQ(m.TextePassword.Texte(), attendu);
      EXPECT_EQ(m.TexteConfirmation.Texte(), attendu);
      EXPECT_FALSE(m.ConfirmationActive);
      for (int t = 0; t < WinModeConsult::NombreCases; ++t) {
        if (t != WinModeConsult::CaseMotifs && t != WinModeConsult::CaseAbsencesParProf &&
            t != WinModeConsult::CaseVSProf) {
          EXPECT_EQ(m.Cases[t].Actif, complets[k]) << t;
        }
      }
      const std::string bouton =
          actifs[k] ? T("FicModeConsultDeactiver") + " n°" + std::to_string(k + 1)
                    : T(k == 0 ? "FicModeConsultActiverMode1" : "FicModeConsultActiverMode2");
      EXPECT_EQ(m.TexteBouton, bouton);
    }
    // The second mode's button needs a complete mode; the first's cannot
    // switch the first mode off under a second one.
    EXPECT_EQ(d.Modes[1].BoutonActif, c.complet1 || c.complet2);
    EXPECT_EQ(d.Modes[0].BoutonActif, !(c.actif2 && c.complet1));
    EXPECT_TRUE(d.FermerParDefaut);
    EXPECT_EQ(d.ModifImpression.Actif, !c.complet1);
  }
  EXPECT_TRUE(reponses_.Messages().empty());
}

TEST_F(ModeConsult, ThePasswordsAMayTakeAndWhyOthersAreRefused) {
  const std::string marque(Utilisateur::MarqueSansMotDePasse);
  struct Cas {
    const char* nom;
    int mode;             // the mode typed into
    std::string premier;  // the first mode, defined before (empty: none)
    bool secondComplet;   // a second mode "Beta" defined before
    std::string saisi;    // the password typed
    std::string refus;    // the message of Return (empty: accepted)
  } cas[] = {
      {"first mode", 0, "", false, "Alpha", ""},
      {"empty", 0, "", false, "", "FicModeConsultMotDePasseConsult"},
      {"the marker", 0, "", false, marque, "FicModeConsultMotDePasseReserve"},
      {"second mode", 1, "Alpha", false, "Beta", ""},
      {"second as the first", 1, "Alpha", false, "Alpha", "FicModeConsultMotsDePassesConsult"},
      {"second, other case", 1, "Alpha", false, "alpha", ""},
      {"second, the marker", 1, "Alpha", false, marque, "FicModeConsultMotDePasseReserve"},
      // The first mode may not take the password of a complete second one.
      {"first as the second", 0, "Alpha", true, "Beta", "FicModeConsultMotsDePassesConsult"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ModesConsultation::ReinitialiserModesConsultation();
    Stocker(0, c.premier);
    Stocker(1, c.secondComplet ? "Beta" : "");
    TDialogueModes d;
    d.FormCreate();
    const int k = c.mode;
    if (!d.Modes[k].Actif) d.ButtonModeClick(k);
    d.EditPasswordChange(k, c.saisi);
    const bool accepte = c.refus.empty();
    EXPECT_EQ(d.Modes[k].Saisi, accepte);
    EXPECT_EQ(d.Modes[k].ConfirmationActive, accepte);
    EXPECT_FALSE(d.FermerParDefaut);
    const std::size_t avant = reponses_.MessagesAffiches().size();
    d.EditPasswordKeyPress(k);
    if (accepte) {
      EXPECT_EQ(reponses_.MessagesAffiches().size(), avant);
      EXPECT_EQ(d.Focus, TFocus::Confirmation);
      EXPECT_EQ(d.ModeFocus, k);
      // The confirmation typed completes the mode.
      d.EditConfirmChange(k, c.saisi);
      EXPECT_TRUE(d.Modes[k].Complet);
    } else {
      ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1);
      EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, T(c.refus.c_str()));
      EXPECT_EQ(d.Modes[k].TextePassword.Texte(), "");
      EXPECT_FALSE(d.Modes[k].Saisi);
      // Even a confirmation typed cannot complete it.
      d.EditConfirmChange(k, c.saisi);
      EXPECT_FALSE(d.Modes[k].Complet);
    }
  }
}

TEST_F(ModeConsult, AConfirmationThatDiffersIsEmptiedAndAMatchingOneGivesTheFeatures) {
  TDialogueModes d;
  d.FormCreate();
  d.ButtonModeClick(0);
  EXPECT_EQ(d.Focus, TFocus::Password);
  EXPECT_FALSE(d.FermerParDefaut);
  d.EditPasswordChange(0, "Alpha");
  d.EditConfirmChange(0, "Alph");
  EXPECT_FALSE(d.Modes[0].Complet);
  d.EditConfirmKeyPress(0);
  EXPECT_EQ(Messages().back(), T("FicModeConsultPasseDiffConfirm"));
  EXPECT_EQ(d.Modes[0].TexteConfirmation.Texte(), "");
  EXPECT_TRUE(d.Modes[0].ConfirmationActive);
  d.EditConfirmChange(0, "Alpha");
  ASSERT_TRUE(d.Modes[0].Complet);
  EXPECT_EQ(d.Modes[0].MotDePasse.Texte(), "Alpha");
  EXPECT_TRUE(d.Modes[1].BoutonActif);
  EXPECT_FALSE(d.ModifImpression.Actif);
  // The default features of the first mode, checked.
  EXPECT_TRUE(d.Modes[0].Cases[WinModeConsult::CaseConseils].Coche);
  EXPECT_FALSE(d.Modes[0].Cases[WinModeConsult::CaseCourrierSMS].Coche);
  EXPECT_TRUE(d.Modes[0].Cases[WinModeConsult::CaseCourrierSMS].Actif);
  EXPECT_TRUE(d.Modes[0].SemainesActives);
  EXPECT_EQ(d.Modes[0].SemainesApres, 1);
  d.EditConfirmKeyPress(0);
  EXPECT_TRUE(d.FermerParDefaut);
  EXPECT_EQ(d.Focus, TFocus::Fermer);
  // Leaving the confirmation of a complete mode closes it.
  d.EditConfirmExit(0);
  EXPECT_FALSE(d.Modes[0].ConfirmationActive);
  // Changing the password empties the confirmation and opens it again.
  d.EditPasswordChange(0, "Alphab");
  EXPECT_FALSE(d.Modes[0].Complet);
  EXPECT_EQ(d.Modes[0].TexteConfirmation.Texte(), "");
  EXPECT_TRUE(d.Modes[0].ConfirmationActive);
  EXPECT_FALSE(d.Modes[0].Cases[WinModeConsult::CaseConseils].Actif);
}

TEST_F(ModeConsult, TheFeatureBoxesAndTheirGroups) {
  namespace W = WinModeConsult;
  TDialogueModes d;
  d.FormCreate();
  Definir(d, 0, "Alpha");
  Definir(d, 1, "Beta");
  TEtatMode& m2 = d.Modes[1];
  // The second mode allows nothing by default: its group boxes unchecked
  // keep their inner boxes disabled.
  EXPECT_FALSE(m2.Cases[W::CaseMotifs].Actif);
  EXPECT_FALSE(m2.SemainesActives);
  m2.Fonctionnalites.MotifsAbsence = 1;  // remembered while the group is unchecked
  d.CheckBoxFonctionnalitesClick(W::DecalageMode2 + W::CaseAbsences, true);
  EXPECT_EQ(m2.Fonctionnalites.AbsencesSemaine, 1);
  EXPECT_TRUE(m2.Cases[W::CaseMotifs].Actif);
  EXPECT_TRUE(m2.Cases[W::CaseMotifs].Coche);
  EXPECT_TRUE(m2.Cases[W::CaseAbsencesParProf].Actif);
  EXPECT_FALSE(m2.Cases[W::CaseAbsencesParProf].Coche);
  EXPECT_TRUE(m2.SemainesActives);
  d.CheckBoxFonctionnalitesClick(W::DecalageMode2 + W::CaseAbsences, false);
  EXPECT_FALSE(m2.Cases[W::CaseMotifs].Actif);
  EXPECT_FALSE(m2.Cases[W::CaseMotifs].Coche);
  EXPECT_FALSE(m2.SemainesActives);
  d.CheckBoxFonctionnalitesClick(W::DecalageMode2 + W::CaseServices, true);
  EXPECT_TRUE(m2.Cases[W::CaseVSProf].Actif);
  d.CheckBoxFonctionnalitesClick(W::DecalageMode2 + W::CaseVSProf, true);
  EXPECT_EQ(m2.Fonctionnalites.VSProfesseurs, 1);
  d.CheckBoxFonctionnalitesClick(W::CaseCourrierSMS, true);
  EXPECT_EQ(d.Modes[0].Fonctionnalites.CourriersEtSMS, 1);
  EXPECT_EQ(m2.Fonctionnalites.CourriersEtSMS, 0);
  // The week counts: 0 to 52.
  d.UpDownClick(1, 60);
  d.UpDownClick(4, -3);
  d.UpDownClick(3, 7);
  EXPECT_EQ(d.Modes[0].Fonctionnalites.SemainesAvant, 52);
  EXPECT_EQ(m2.Fonctionnalites.SemainesApres, 0);
  EXPECT_EQ(m2.Fonctionnalites.SemainesAvant, 7);
  // A box disabled by an unfinished mode does nothing.
  d.EntrerMode(0);
  d.EditPasswordChange(0, "Autre");
  d.CheckBoxFonctionnalitesClick(W::CaseRencontres, false);
  EXPECT_EQ(d.Modes[0].Fonctionnalites.Rencontres, 1);
  d.EditConfirmChange(0, "Autre");
  d.FormClose();
  EXPECT_EQ(Stocke(0), "Autre");
  EXPECT_EQ(Stocke(1), "Beta");
  EXPECT_EQ(p_.Fonctionnalites[0]->CourriersEtSMS, 1);
  EXPECT_EQ(p_.Fonctionnalites[0]->SemainesAvant, 52);
  EXPECT_EQ(p_.Fonctionnalites[1]->VSProfesseurs, 1);
  EXPECT_EQ(p_.Fonctionnalites[1]->SemainesAvant, 7);
  EXPECT_EQ(p_.Fonctionnalites[1]->AbsencesSemaine, 0);
}

TEST_F(ModeConsult, AnUnfinishedFirstModeGivesItsPlaceToTheSecond) {
  TDialogueModes d;
  d.FormCreate();
  Definir(d, 0, "Alpha");
  Definir(d, 1, "Beta");
  EXPECT_FALSE(d.Modes[0].BoutonActif);  // no first mode switched off under a second
  d.CheckBoxFonctionnalitesClick(WinModeConsult::DecalageMode2 + WinModeConsult::CaseConseils,
                                 true);
  const TypeFonctionnalitesConsultation second = d.Modes[1].Fonctionnalites;
  const TypeFonctionnalitesConsultation ancienPremier = *p_.Fonctionnalites[0];
  // The first password changed but not confirmed; then a field of the
  // second mode is entered, which switches the first off.
  d.EntrerMode(0);
  d.EditPasswordChange(0, "Gamma");
  d.EntrerMode(1);
  EXPECT_FALSE(d.Modes[0].Actif);
  EXPECT_EQ(d.Modes[0].TextePassword.Texte(), "");
  NonModifiee();
  d.FormClose();
  EXPECT_EQ(Stocke(0), "Beta");
  EXPECT_EQ(Stocke(1), "");
  EXPECT_EQ(*p_.Fonctionnalites[0], second);
  EXPECT_EQ(*p_.Fonctionnalites[1], ancienPremier);
  EXPECT_TRUE(Modifiee());
}

TEST_F(ModeConsult, ClosingStoresCompleteModesAndRecodesEveryPassword) {
  struct Cas {
    const char* nom;
    // What the user does once the dialog is open on a base with mode 1
    // "Alpha" and no mode 2.
    void (*action)(TDialogueModes& d);
    std::string mode1, mode2;
    bool modifiee;
  } cas[] = {
      {"nothing", [](TDialogueModes&) {}, "Alpha", "", false},
      {"a feature of the first",
       [](TDialogueModes& d) {
         d.CheckBoxFonctionnalitesClick(WinModeConsult::CaseCourrierSMS, true);
       },
       "Alpha", "", true},
      {"a second mode", [](TDialogueModes& d) { Definir(d, 1, "Beta"); }, "Alpha", "Beta", true},
      {"the second mode left typed",
       [](TDialogueModes& d) {
         d.ButtonModeClick(1);
         d.EditPasswordChange(1, "Beta");
       },
       "Alpha", "", false},
      {"the first switched off",
       [](TDialogueModes& d) {
         d.EntrerMode(0);
         d.ButtonModeClick(0);
       },
       "", "", true},
      {"the first's password changed", [](TDialogueModes& d) { Definir(d, 0, "Gamma"); }, "Gamma",
       "", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ModesConsultation::ReinitialiserModesConsultation();
    {
      HorlogeFixe avant(45000.123456);
      Stocker(0, "Alpha");
    }
    const std::string code1 = p_.MotDePasse[0]->str(), code2 = p_.MotDePasse[1]->str();
    const TypeFonctionnalitesConsultation f2 = *p_.Fonctionnalites[1];
    NonModifiee();
    TDialogueModes d;
    d.FormCreate();
    c.action(d);
    HorlogeFixe apres(45001.654321);
    d.FormClose();
    EXPECT_EQ(Stocke(0), c.mode1);
    EXPECT_EQ(Stocke(1), c.mode2);
    EXPECT_EQ(Modifiee(), c.modifiee);
    // A new coding every time, whatever changed.
    EXPECT_NE(p_.MotDePasse[0]->str(), code1);
    EXPECT_NE(p_.MotDePasse[1]->str(), code2);
    // An unfinished mode keeps its stored features.
    if (c.mode2.empty()) {
      EXPECT_EQ(*p_.Fonctionnalites[1], f2);
    }
  }
}

TEST_F(ModeConsult, TheFirstModesButtonPutsTheDefaultsBackUntilTheClose) {
  Stocker(0, "Alpha");
  p_.Fonctionnalites[0]->CourriersEtSMS = 1;
  p_.Fonctionnalites[0]->Conseils = 0;
  TDialogueModes d;
  d.FormCreate();
  NonModifiee();
  d.ButtonModeClick(0);  // off
  EXPECT_FALSE(d.Modes[0].Actif);
  EXPECT_TRUE(Modifiee());
  EXPECT_FALSE(ModesConsultation::ModeDefini(0));
  EXPECT_EQ(*p_.Fonctionnalites[0], ModesConsultation::FonctionnalitesParDefaut(0));
  // On again: the working copy comes back typed and confirmed.
  d.ButtonModeClick(0);
  EXPECT_TRUE(d.Modes[0].Complet);
  EXPECT_EQ(d.Modes[0].TextePassword.Texte(), "Alpha");
  EXPECT_EQ(d.Focus, TFocus::Aucun);
  d.FormClose();
  EXPECT_EQ(Stocke(0), "Alpha");
  EXPECT_EQ(p_.Fonctionnalites[0]->CourriersEtSMS, 1);
  EXPECT_EQ(p_.Fonctionnalites[0]->Conseils, 0);
}

TEST_F(ModeConsult, TheSecondModesButtonHidesWithoutACompleteMode) {
  TDialogueModes d;
  d.FormCreate();
  Definir(d, 0, "Alpha");
  d.EntrerMode(1);
  d.ButtonModeClick(1);
  EXPECT_EQ(d.Focus, TFocus::Password);
  EXPECT_EQ(d.ModeFocus, 1);
  d.ButtonModeClick(1);  // off again, under a complete first mode
  EXPECT_TRUE(d.Modes[1].BoutonVisible);
  EXPECT_TRUE(d.Modes[0].BoutonActif);
  Definir(d, 1, "Beta");
  // Both passwords changed without being confirmed: switching the second
  // mode off leaves no complete mode, and its button goes.
  d.EntrerMode(0);
  d.EditPasswordChange(0, "Gamma");
  d.EntrerMode(1);
  d.EditPasswordChange(1, "Delta");
  EXPECT_TRUE(d.Modes[1].BoutonActif);
  d.ButtonModeClick(1);
  EXPECT_FALSE(d.Modes[1].Actif);
  EXPECT_FALSE(d.Modes[1].BoutonVisible);
  d.FormClose();
  EXPECT_FALSE(ModesConsultation::ExisteModeDefini());
}

TEST_F(ModeConsult, InConsultationTheModesAreStoredWithoutMarkingTheBase) {
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  NonModifiee();
  TDialogueModes d;
  d.FormCreate();
  Definir(d, 0, "Alpha");
  d.FormClose();
  EXPECT_EQ(Stocke(0), "Alpha");
  EXPECT_FALSE(Modifiee());
}

TEST_F(ModeConsult, ThePrintOptionWithoutPasswordIsWrittenAtOnce) {
  TDialogueModes d;
  *p_.ModifImpressionSansMotDePasse = 1;
  d.FormCreate();
  EXPECT_TRUE(d.ModifImpression.Coche);
  NonModifiee();
  d.CheckModifImpressionClick(false);
  EXPECT_EQ(*p_.ModifImpressionSansMotDePasse, 0);
  EXPECT_TRUE(Modifiee());
}

TEST_F(ModeConsult, ANewBaseTakesTheDefaultModes) {
  Stocker(0, "Alpha");
  p_.Fonctionnalites[1]->Conseils = 1;
  WinBase::ExecuterEtapes(WinBase::TMomentBase::NouvelleBase, false);
  EXPECT_FALSE(ModesConsultation::ExisteModeDefini());
  EXPECT_EQ(*p_.Fonctionnalites[1], ModesConsultation::FonctionnalitesParDefaut(1));
}

}  // namespace
}  // namespace zem::tests
