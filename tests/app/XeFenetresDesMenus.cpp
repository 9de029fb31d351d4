// Every window the menus open, from every display of a generated collège:
// no caption, label or button text is cut, and no control stands outside its
// window. The windows are placed by coordinates, so a text a little longer
// than the width it was given, or a row of controls longer than its window,
// is only seen on screen; this walk sees it for every window a menu reaches.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <set>
#include <string>
#include <vector>

#include "Affichages.h"
#include "CollegeOuvert.h"
#include "app/ApplicationQt.h"
#include "app/EcranPri.h"
#include "app/noyau/WinApplicationZem.h"
#include "app/noyau/WinArborescence.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "ui/controls/ChaineQt.h"
#include "ui/menu/FicMenus.h"
#include "ui/skin/XeMenus.h"

namespace zem {
namespace {

class FenetresDesMenus : public tests::CollegeOuvert {
 protected:
  void SetUp() override {
    tests::CollegeOuvert::SetUp();
    // Every question is answered no: a command asks before it changes much.
    if (!HasFatalFailure()) reponses_->ReponseParDefaut(mrCancel);
  }
};

// The commands of the menus a user can choose, by their path of captions.
void Commandes(const QList<QAction*>& actions, const std::string& chemin,
               std::vector<std::pair<std::string, QAction*>>& commandes) {
  for (QAction* a : actions) {
    if (!a->isVisible() || a->isSeparator()) continue;
    const std::string c = chemin + "/" + DepuisQString(a->text());
    if (a->menu())
      Commandes(a->menu()->actions(), c, commandes);
    else
      commandes.emplace_back(c, a);
  }
}

// The commands that leave the base, write files, reach the network or run
// a calculation are not walked.
bool Evitee(const std::string& chemin) {
  static const char* const mots[] = {
      "Quitter", "Fermer", "Ouvrir", "Nouvelle base", "Enregistrer", "Archiver", "Récupérer",
      "Rouvrir", "Tests automatiques", "Télécharger", "Envoyer", "Convertir", "Lancer",
      "Tout placer", "Supprimer", "Construire une base"};
  for (const char* m : mots)
    if (chemin.find(m) != std::string::npos) return true;
  return false;
}

std::string Nom(const QWidget* w) {
  return std::string(w->metaObject()->className()) + " " + DepuisQString(w->objectName());
}

// What a window shows cut: texts wider than their control, controls past the
// window's edges.
void Examiner(QWidget* fenetre, const std::string& commande, std::set<std::string>& vues,
              std::vector<std::string>& defauts) {
  if (!vues.insert(Nom(fenetre)).second) return;
  const std::string ou = Nom(fenetre) + " (" + commande + "): ";
  for (QWidget* w : fenetre->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(fenetre) || w->width() < 3) continue;
    const QRect r(w->mapTo(fenetre, QPoint(0, 0)), w->size());
    if (r.right() >= fenetre->width() + 2 || r.bottom() >= fenetre->height() + 2)
      defauts.push_back(ou + Nom(w) + " stands outside the window");
    QString texte;
    int besoin = 0;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText) continue;
      texte = l->text();
      besoin = l->sizeHint().width();
    } else if (auto* b = qobject_cast<QPushButton*>(w)) {
      texte = b->text();
      texte.remove(QLatin1Char('&'));
      if (texte.isEmpty()) continue;
      besoin = b->fontMetrics().horizontalAdvance(texte) + 8;
    } else if (auto* c = qobject_cast<QAbstractButton*>(w)) {
      texte = c->text();
      if (texte.isEmpty()) continue;
      besoin = c->sizeHint().width();
    } else {
      continue;
    }
    if (besoin > w->width())
      defauts.push_back(ou + Nom(w) + " cuts \"" + DepuisQString(texte) + "\" (" +
                        std::to_string(w->width()) + " pixels for " + std::to_string(besoin) + ")");
  }
}

TEST_F(FenetresDesMenus, NoWindowAMenuOpensCutsATextOrHasAControlOutsideIt) {
  std::set<std::string> vues, faites;
  std::vector<std::string> defauts;
  for (const auto& [affichage, type] : tests::Affichages()) {
    if (!TApplicationZem::Instance()->AfficherChemin(affichage, 0)) continue;
    TApplicationQt::TourInactif();
    bool termine = false;
    FicMenus::FicheMenus()->SurInactivite(termine);
    std::vector<std::pair<std::string, QAction*>> commandes;
    Commandes(ecran_->MenuCharge->actions(), "", commandes);
    for (const auto& [chemin, action] : commandes) {
      if (Evitee(chemin) || !action->isEnabled() || !faites.insert(chemin).second) continue;
      QSet<QWidget*> avant;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) avant.insert(w);
      // The windows the command opens, examined and closed as they show:
      // modal ones inside the command's own loop, the others after it.
      const auto fermerNouvelles = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible() && !avant.contains(w) && w != ecran_) {
            Examiner(w, chemin, vues, defauts);
            w->close();
          }
      };
      int tours = 0;
      QTimer veille;
      veille.setInterval(30);
      QObject::connect(&veille, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
          Examiner(m, chemin, vues, defauts);
          if (auto* d = qobject_cast<QDialog*>(m))
            d->reject();
          else
            m->close();
        }
        if (QWidget* p = QApplication::activePopupWidget()) p->close();
        // A window running its own loop without being modal.
        if (++tours % 20 == 0) fermerNouvelles();
      });
      veille.start();
      action->trigger();
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      veille.stop();
      fermerNouvelles();
      TApplicationQt::TourInactif();
    }
  }
  EXPECT_GT(vues.size(), 20u) << "the walk reached few windows";
  EXPECT_EQ(defauts, std::vector<std::string>{});
}

}  // namespace
}  // namespace zem
