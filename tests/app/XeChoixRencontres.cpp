// The meetings' choices in the program's selection pop-up, the program
// started on a generated collège with an evening of one class: on the
// Parents et élèves tab, "new meetings" lists the teachers the selected
// student does not meet yet, and makes the meetings of the teachers chosen;
// the subject of the selected meetings is chosen among the subjects.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ProgrammeDeTest.h"
#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "features/meetings/FicAffPlanningRencontre.h"
#include "features/meetings/FicGrilleRencontre.h"
#include "features/meetings/WinAffRencontre.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "features/meetings/WinRbRct.h"
#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/DateHeure.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "ui/menu/FicMenus.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace {

namespace RRE = WinRencontre;
namespace RSR = WinSessionRencontre;

class ChoixRencontres : public tests::ProgrammeDeTest {
 protected:
  void SetUp() override {
    tests::ProgrammeDeTest::SetUp();
    if (HasFatalFailure()) return;
    generateur::NouvelleBase(0);
    generateur::TBaseGeneree base;
    std::string erreur;
    ASSERT_TRUE(generateur::Generer(7, generateur::College(), base, &erreur)) << erreur;
    ASSERT_TRUE(RSR::CreerSessionRencontre("Soirée", 17 * 60, 180, EncodeDate(2025, 11, 20), 5,
                                           WinPeriode::NumeroPeriodeAnneeComplete()));
    const std::uint32_t session = RSR::Unite().NumeroCourant();
    const std::uint32_t classe = base.Classes.front();
    WinRelationClasseSessionRencontre::CreerRelationClasseSessionRencontre(classe, session);
    WinGenerationRencontre::GenererRencontresDeLaClasse(classe, session);
    const std::string fichier = dossier_.fichier("College.ZEM");
    ASSERT_TRUE(generateur::EnregistrerBase(fichier));
    generateur::LibererBase(0);
    ASSERT_TRUE(WinFichier::OuvrirBase(fichier));
    ecran_->show();
    ecran_->activateWindow();
    QApplication::processEvents();
    RSR::Unite().Parcourir(0, [&] {
      session_ = RSR::Unite().NumeroCourant();
      return true;
    });
    ASSERT_NE(session_, 0u);
    RSR::SessionRencontreCourante() = session_;
    // A student of the evening, his parents met together.
    RRE::ParcourirRencontresDeLaSession(session_, [&] {
      eleve_ = RRE::Unite().Tampon()->PointeurEleve;
      return true;
    });
    ASSERT_NE(eleve_, 0u);
    ASSERT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eleve_));
    if (WinResponsablesEleve::Unite().Tampon()->RencontresSeparees) {
      ASSERT_TRUE(WinResponsablesEleve::ModifierRencontresSepareesResponsablesEleveCourant(false));
    }
    reponses_->ReponseParDefaut(mrYes);
    ASSERT_TRUE(TApplicationZem::Instance()->AfficherAffichage("RENC", "PARELE", 0, "COURS"));
    TListeNumeros& selection = WinAffichage::InfosListe(WinAffRencontre::GenreEleves).Selection;
    Traces::ViderListe(selection);
    Traces::InsererTrie(eleve_, selection);
  }

  // The teachers the student meets in the session.
  std::set<std::uint32_t> ProfesseursRencontres() const {
    std::set<std::uint32_t> v;
    RRE::ParcourirRencontresDeLEleveDansLaSession(session_, eleve_, [&] {
      v.insert(RRE::Unite().Tampon()->PointeurProfesseur);
      return false;
    });
    return v;
  }

  // Runs the action on the selection pop-up once it is shown (its list is
  // filled under a wait window first); whether it was.
  static void SurSelection(bool& montree, std::function<void(TFicheSelection&)> action,
                           int essais = 250) {
    QTimer::singleShot(20, [&montree, action, essais] {
      TFicheSelection* f = FicSelec::Instance();
      if (f && f->isVisible()) {
        montree = true;
        action(*f);
      } else if (essais > 0) {
        SurSelection(montree, action, essais - 1);
      }
    });
  }

  // The rows of the pop-up whose records are given clicked (the first
  // plainly, the others with Ctrl held), then Valider.
  static void Choisir(TFicheSelection& f, const std::vector<std::uint32_t>& numeros) {
    TZemCustomList& liste = *f.ListeSelection->ListeInterne();
    Qt::KeyboardModifiers touches;
    for (std::uint32_t r = 1; r <= f.Selection().NombreLignesListe(); ++r)
      if (const auto l = f.Selection().LigneDe(r);
          l && std::find(numeros.begin(), numeros.end(), l->Numero) != numeros.end()) {
        const QRect cellule = liste.RectangleCellule(0, static_cast<int>(r));
        EXPECT_FALSE(cellule.isEmpty()) << "row " << r << " in view";
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
          QMouseEvent e(type, QPointF(cellule.center()),
                        QPointF(liste.viewport()->mapToGlobal(cellule.center())), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton)
                                                         : Qt::MouseButtons(),
                        touches);
          QApplication::sendEvent(liste.viewport(), &e);
        }
        touches = Qt::ControlModifier;
      }
    EXPECT_EQ(f.ListeSelection->NombreLignesSelectionnees(), static_cast<int>(numeros.size()));
    f.BoutonValider->click();
    // Never left open: the test would wait for it.
    if (f.isVisible()) {
      ADD_FAILURE() << "Valider did not close the pop-up";
      f.BoutonAnnuler->click();
    }
  }

  static std::set<std::uint32_t> Numeros(TFicheSelection& f) {
    std::set<std::uint32_t> v;
    for (std::uint32_t r = 1; r <= f.Selection().NombreLignesListe(); ++r)
      if (const auto l = f.Selection().LigneDe(r)) v.insert(l->Numero);
    return v;
  }

  static void Commande(const char* nom) {
    FicMenus::FicheMenus()->MettreAJourMenus();
    QAction* a = FicMenus::FicheMenus()->Element(nom);
    ASSERT_NE(a, nullptr) << nom;
    ASSERT_TRUE(a->isEnabled()) << nom;
    a->trigger();
    QApplication::processEvents();
  }

  std::uint32_t session_ = 0, eleve_ = 0;
};

TEST_F(ChoixRencontres, NewMeetingsOfferTheTeachersNotMetYetAndTheSubjectIsChosenInThePopUp) {
  const std::set<std::uint32_t> avant = ProfesseursRencontres();
  ASSERT_FALSE(avant.empty());
  // The teachers offered: every teacher but the default and the undesignated
  // one, and but those the student already meets.
  std::set<std::uint32_t> attendus;
  WinProfesseur::Unite().Parcourir(0, [&] {
    const std::uint32_t p = WinProfesseur::Unite().NumeroCourant();
    if (p != WinProfesseur::NumeroProfesseurParDefaut() &&
        p != WinProfesseur::NumeroProfesseurNonDesigne() && !avant.count(p))
      attendus.insert(p);
    return false;
  });
  ASSERT_GE(attendus.size(), 2u);
  std::vector<std::uint32_t> choisis;

  // Closed with "Fermer": nothing made.
  bool montree = false;
  SurSelection(montree, [&](TFicheSelection& f) {
    EXPECT_EQ(f.Caption(), "Professeurs");
    EXPECT_EQ(f.BoutonAnnuler->Caption(), "Fermer");
    EXPECT_EQ(f.Selection().Genre, WinSelec::ProfesseursRencontres);
    EXPECT_EQ(Numeros(f), attendus);
    f.BoutonAnnuler->click();
  });
  Commande("CmdCreerNouvelleRencontre");
  EXPECT_TRUE(montree) << "the pop-up opened";
  EXPECT_EQ(ProfesseursRencontres(), avant);

  // Two teachers chosen: the student meets them, the new meetings selected.
  montree = false;
  SurSelection(montree, [&](TFicheSelection& f) {
    // The first two rows.
    for (std::uint32_t r = 1; r <= 2; ++r)
      if (const auto l = f.Selection().LigneDe(r)) choisis.push_back(l->Numero);
    Choisir(f, choisis);
  });
  Commande("CmdCreerNouvelleRencontre");
  ASSERT_TRUE(montree) << "the pop-up opened again";
  ASSERT_EQ(choisis.size(), 2u);
  std::set<std::uint32_t> apres = avant;
  apres.insert(choisis.begin(), choisis.end());
  EXPECT_EQ(ProfesseursRencontres(), apres);
  const std::vector<std::uint32_t> creees = WinAffRencontre::RencontresSelectionnees();
  ASSERT_EQ(creees.size(), 2u);

  // Offered no more.
  montree = false;
  SurSelection(montree, [&](TFicheSelection& f) {
    for (const std::uint32_t p : choisis) EXPECT_EQ(Numeros(f).count(p), 0u);
    f.BoutonAnnuler->click();
  });
  Commande("CmdCreerNouvelleRencontre");
  EXPECT_TRUE(montree);

  // Their subject, through the command of the menu item "Matière" (they
  // stay selected): cancelled, then a subject other than theirs chosen.
  WinAffRencontre::PropagerSelectionRencontres(creees, &WinRbRct::ResumeSelectionRencontres());
  std::vector<std::uint32_t> anciennes;
  for (const std::uint32_t n : creees) anciennes.push_back(RRE::Unite().Vue()[n].PointeurMatiere);
  const std::uint32_t ancienne = anciennes.front();
  std::uint32_t nouvelle = 0;
  for (const bool valider : {false, true}) {
    SCOPED_TRACE(valider);
    montree = false;
    SurSelection(montree, [&](TFicheSelection& f) {
      EXPECT_EQ(f.Caption(), "Sélectionner une matière");
      EXPECT_EQ(f.BoutonAnnuler->Caption(), "Annuler");
      EXPECT_EQ(f.Selection().Genre, WinSelec::Matieres);
      // The first subject of the list other than theirs.
      for (std::uint32_t r = 1; nouvelle == 0 && r <= f.Selection().NombreLignesListe(); ++r)
        if (const auto l = f.Selection().LigneDe(r);
            l && l->Numero != ancienne && l->Numero != WinMatiere::NumeroMatiereParDefaut())
          nouvelle = l->Numero;
      EXPECT_NE(nouvelle, 0u);
      if (valider)
        Choisir(f, {nouvelle});
      else
        f.BoutonAnnuler->click();
    });
    WinCommandesMenus::ExecuterOperation("WinAffRencontre.ModifierMatiere", 0);
    EXPECT_TRUE(montree);
    for (std::size_t i = 0; i < creees.size(); ++i)
      EXPECT_EQ(RRE::Unite().Vue()[creees[i]].PointeurMatiere, valider ? nouvelle : anciennes[i]);
  }
}

// A meeting taken off its place from the Placement menu leaves the planning
// beside the meetings list at once, without the display being entered again.
TEST_F(ChoixRencontres, AMeetingUnplacedFromTheMenuLeavesThePlanningAtOnce) {
  std::uint32_t r = 0;
  RRE::ParcourirRencontresDeLaSession(session_, [&] {
    r = RRE::Unite().NumeroCourant();
    return true;
  });
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  ASSERT_TRUE(WinCalculRencontres::PlacerRencontreCourante(Pose, 17 * 60, true,
                                                           nullptr));
  ASSERT_TRUE(TApplicationZem::Instance()->AfficherAffichage("RENC", "RENC", 0, "PLANNING"));
  QApplication::processEvents();
  TFichePlanningRencontre* planning = FicAffPlanningRencontre::Instance();
  ASSERT_NE(planning, nullptr);
  ASSERT_NE(planning->Grille(), nullptr);
  ASSERT_EQ(planning->Grille()->Formes().size(), 1u);
  auto& resume = WinRbRct::ResumeSelectionRencontres();
  WinRbRct::ReinitialiserResume(resume, session_);
  WinRbRct::AjouterRencontreAuResume(r, resume);
  ASSERT_EQ(WinAffRencontre::RencontresSelectionnees(), std::vector<std::uint32_t>{r});
  WinAffRencontre::ModifierEtatRencontres(1, 3);
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  EXPECT_EQ(RRE::Unite().Tampon()->Etat, NonPlace);
  ASSERT_NE(planning->Grille(), nullptr);
  EXPECT_TRUE(planning->Grille()->Formes().empty());
}

}  // namespace
}  // namespace zem
