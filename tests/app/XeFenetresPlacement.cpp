// The windows of the Placement and Résoluteur menus opened from each kind of
// display of the main window, as a user opens them: the window comes up
// answering (enabled, in front), its close box closes it, and the main
// window answers again once it is closed; while it is open, the menus and
// the toolbar buttons of the main window stay as they were before. A
// display lays its content out over the whole area the main window gives it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CollegeOuvert.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "store/MultiFichier.h"
#include "store/NetBase.h"
#include "store/WinFichier.h"
#include "ui/controls/ChaineQt.h"
#include "ui/menu/FicMenus.h"

namespace zem {
namespace {

class FenetresPlacement : public tests::CollegeOuvert {
 protected:
  // The paths of the displays of the data work group, one per kind of form
  // (a display without form counting as one kind), the first met of each.
  static std::vector<std::string> AffichagesParGenre() {
    std::vector<std::string> chemins;
    std::set<std::string> genres;
    TGroupesDeTravailZEM* groupes = TApplicationZem::Instance()->GroupesDeTravail();
    auto* donnees = groupes ? groupes->GroupeDeTravailParNom("ZEM") : nullptr;
    if (!donnees || !donnees->Enfants()) return chemins;
    TCollectionAffichage& onglets = *donnees->Enfants();
    for (int o = 0; o < onglets.Nombre(); ++o) {
      TCollectionAffichage* affichages = onglets.Element(o)->Enfants();
      if (!affichages) continue;
      for (int a = 0; a < affichages->Nombre(); ++a) {
        auto* affichage = dynamic_cast<TAffichageZEM*>(affichages->Element(a));
        if (!affichage || !affichage->EstAccessible()) continue;
        if (genres.insert(affichage->ClasseFiche().Nom).second)
          chemins.push_back(affichage->Chemin());
      }
    }
    return chemins;
  }

  // The menus of the main window's bar and its mail and SMS buttons that a
  // click would run.
  std::vector<std::string> Utilisables() const {
    std::vector<std::string> noms;
    TXeMainMenu* barre = FicMenus::FicheMenus()->MenuCharge;
    for (QAction* a : barre->actions())
      if (a->isVisible() && a->isEnabled() && barre->isEnabled())
        noms.push_back(DepuisQString(a->objectName()));
    for (const QWidget* b :
         {static_cast<QWidget*>(ecran_->BtnCourrier), static_cast<QWidget*>(ecran_->BtnSMS)})
      if (b->isVisible() && b->isEnabled()) noms.push_back(DepuisQString(b->objectName()));
    return noms;
  }

  // The menus of the bar and the mail and SMS buttons that the menus' pass
  // left enabled, whether or not their window answers meanwhile.
  std::vector<std::string> Actifs() const {
    std::vector<std::string> noms;
    for (QAction* a : FicMenus::FicheMenus()->MenuCharge->actions())
      if (a->isVisible() && a->isEnabled()) noms.push_back(DepuisQString(a->objectName()));
    for (const QWidget* b :
         {static_cast<QWidget*>(ecran_->BtnCourrier), static_cast<QWidget*>(ecran_->BtnSMS)})
      if (b->isVisible() && !b->testAttribute(Qt::WA_ForceDisabled))
        noms.push_back(DepuisQString(b->objectName()));
    return noms;
  }

  // The idle pass of the main menu, as the event loop runs it.
  static void PasseInactive() {
    bool termine = false;
    FicMenus::FicheMenus()->SurInactivite(termine);
  }
  // The menu bar and the mail and SMS buttons as they are drawn.
  std::vector<QImage> Apparence() const {
    std::vector<QImage> images;
    for (QWidget* w :
         {static_cast<QWidget*>(FicMenus::FicheMenus()->MenuCharge),
          static_cast<QWidget*>(ecran_->BtnCourrier), static_cast<QWidget*>(ecran_->BtnSMS)})
      images.push_back(w->grab().toImage());
    return images;
  }

};

// What the window that a command opened was like.
struct TFenetreOuverte {
  std::string Titre;
  bool Active = false;  // enabled
  bool Devant = false;  // the modal window of the program
  // The menus of the main window and its mail and SMS buttons that a click
  // would run, while it was open.
  std::vector<std::string> Utilisables;
  // Those the menus' pass left enabled.
  std::vector<std::string> Actifs;
  // What the menu bar and the two buttons looked like.
  std::vector<QImage> Apparence;
};

TEST_F(FenetresPlacement, EachWindowAnswersFromEveryKindOfDisplayAndItsCloseBoxClosesIt) {
  const std::vector<std::string> chemins = AffichagesParGenre();
  ASSERT_GE(chemins.size(), 3u);
  TApplicationZem* application = TApplicationZem::Instance();
  for (const std::string& chemin : chemins) {
    SCOPED_TRACE(chemin);
    ASSERT_TRUE(application->AfficherChemin(chemin, 0));
    QCoreApplication::processEvents();
    // A display may bring derived tables in line as it is entered (the
    // distribution of services follows the courses): the commands are tried
    // on a saved base, as a calculation asks.
    if (MultiFichier::FichiersZEM().BaseModifiee(NetBase::BaseCourante)) {
      ASSERT_TRUE(WinFichier::EnregistrerBase());
    }
    PasseInactive();
    for (const char* menu : {"Placement", "Resoluteur"}) {
      QAction* titre = FicMenus::FicheMenus()->Element(menu);
      ASSERT_NE(titre, nullptr);
      if (!titre->isVisible() || !titre->isEnabled() || !titre->menu()) continue;
      std::vector<QAction*> commandes;
      for (QAction* a : titre->menu()->actions()) {
        if (a->menu()) {
          for (QAction* s : a->menu()->actions()) commandes.push_back(s);
        } else {
          commandes.push_back(a);
        }
      }
      for (QAction* a : commandes) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
        // The lock and state commands change courses and open no window.
        if (FicMenus::FicheMenus()->GestionnaireDe(a) == "CmdModifierEtatCours") continue;
        SCOPED_TRACE(DepuisQString(a->objectName()));
        std::set<QWidget*> avant;
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible()) avant.insert(w);
        // The window the command opens, as soon as it is on screen (a
        // modal one while the command runs, another once it returned).
        std::vector<TFenetreOuverte> ouvertes;
        auto fini = std::make_shared<bool>(false);
        int essais = 400;
        std::function<void()> guetter = [&, fini] {
          QTimer::singleShot(0, [&, fini] {
            if (*fini) return;
            QWidget* nouvelle = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
              if (w->isVisible() && !avant.count(w) && !qobject_cast<QMenu*>(w)) nouvelle = w;
            if (nouvelle) {
              // The idle pass of the menus runs while it is open.
              PasseInactive();
              const bool modale = nouvelle->isModal();
              ouvertes.push_back({DepuisQString(nouvelle->windowTitle()), nouvelle->isEnabled(),
                                  !modale || QApplication::activeModalWidget() == nouvelle,
                                  Utilisables(), Actifs(), Apparence()});
              // Its close box.
              nouvelle->close();
            } else if (--essais > 0) {
              guetter();
            }
          });
        };
        const std::vector<std::string> utilisablesAvant = Utilisables();
        const std::vector<QImage> apparenceAvant = Apparence();
        const std::vector<std::string> actifsAvant = Actifs();
        guetter();
        // The user clicks the menu of the main window.
        ecran_->activateWindow();
        QCoreApplication::processEvents();
        a->trigger();
        while (ouvertes.empty() && essais > 0) QCoreApplication::processEvents();
        *fini = true;
        QCoreApplication::processEvents();
        for (const TFenetreOuverte& f : ouvertes) {
          SCOPED_TRACE(f.Titre);
          EXPECT_TRUE(f.Active) << "the window comes up disabled";
          EXPECT_TRUE(f.Devant);
          // Nothing of the main window becomes usable meanwhile.
          for (const std::string& nom : f.Utilisables)
            EXPECT_NE(std::find(utilisablesAvant.begin(), utilisablesAvant.end(), nom),
                      utilisablesAvant.end())
                << nom << " becomes usable while the window is open";
          // The menus' pass run meanwhile enables nothing more nor less.
          EXPECT_EQ(f.Actifs, actifsAvant);
          // Each item shows the state the menus gave it, as before.
          EXPECT_TRUE(f.Apparence == apparenceAvant)
              << "the menu bar or the mail and SMS buttons look otherwise while it is open";
        }
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a window stayed open";
        EXPECT_TRUE(ecran_->isEnabled()) << "the main window stays disabled once it is closed";
        PasseInactive();
      }
    }
  }
}

// The constraints display of the teachers, no teacher chosen: its message
// spans the display's area beside the teachers list, its text on one line.
TEST_F(FenetresPlacement, TheConstraintsDisplayLaysItsMessageOutOverTheWholeArea) {
  ASSERT_TRUE(TApplicationZem::Instance()->AfficherChemin("ZEM.PROF.INDISPO", 0));
  QCoreApplication::processEvents();
  QWidget* zone = ecran_->ZoneAffichage();
  auto* message = zone->findChild<QLabel*>(QStringLiteral("PanelMessageGrilleZem"));
  ASSERT_NE(message, nullptr);
  ASSERT_TRUE(message->isVisible());
  ASSERT_NE(message->parentWidget(), nullptr);
  EXPECT_EQ(message->width(), message->parentWidget()->width());
  EXPECT_LE(message->width(), zone->width());
  EXPECT_GE(message->height(), message->fontMetrics().height());
  EXPECT_GE(message->width(), message->fontMetrics().horizontalAdvance(message->text()));
}

}  // namespace
}  // namespace zem
