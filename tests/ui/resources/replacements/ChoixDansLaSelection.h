#pragma once
// A choice of teachers in the program's selection pop-up, as a user makes
// it: once the pop-up shows, the teachers ticked are noted, the rows of the
// given teachers clicked one after the other, then Valider pressed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/menu/FicSelec.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {

struct TChoixDansLaSelection {
  // The pop-up showed.
  bool Montre = false;
  // The teachers ticked when it showed, by record number.
  std::vector<std::uint32_t> CochesAuDebut;
  // Valider was enabled once the rows were clicked.
  bool ValiderActif = false;
};

// The rows of the teachers clicked ("none" for row 1: 0), then Valider; the
// opening runs the caller's action that shows the pop-up.
inline TChoixDansLaSelection ChoisirDansLaSelection(const std::vector<std::uint32_t>& clics,
                                                   const std::function<void()>& ouvrir) {
  TChoixDansLaSelection choix;
  TFicheSelection* s = &FicSelec::Fiche();
  // A test that fails does not hang: the pop-up is hidden (cancelled) later.
  QTimer garde;
  garde.setSingleShot(true);
  QObject::connect(&garde, &QTimer::timeout, s, [s] {
    ADD_FAILURE() << "the pop-up did not end";
    s->hide();
  });
  garde.start(10000);
  QTimer attente;
  QObject::connect(&attente, &QTimer::timeout, s, [&] {
    if (!s->isVisible() || choix.Montre) return;
    choix.Montre = true;
    TSelection& sel = s->Selection();
    TZemCustomList& l = *s->ListeSelection->ListeInterne();
    const std::uint32_t n = sel.NombreLignesListe();
    for (std::uint32_t ligne = 1; ligne <= n; ++ligne)
      if (const auto li = sel.LigneDe(ligne); li && FicSelec::RessourceChoisie(*li))
        choix.CochesAuDebut.push_back(li->Numero);
    for (const std::uint32_t professeur : clics) {
      int rang = 0;
      for (std::uint32_t ligne = 1; ligne <= n && rang == 0; ++ligne)
        if (const auto li = sel.LigneDe(ligne);
            li && (professeur == 0 ? ligne == 1 : li->Numero == professeur))
          rang = static_cast<int>(ligne);
      ASSERT_NE(rang, 0) << professeur;
      const QPoint p = l.RectangleCellule(0, rang + l.FixedRows() - 1).center();
      for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, QPointF(p), QPointF(l.viewport()->mapToGlobal(p)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(l.viewport(), &e);
      }
    }
    choix.ValiderActif = s->BoutonValider->isEnabled();
    if (choix.ValiderActif)
      s->BoutonValider->click();
    else
      s->BoutonAnnuler->click();
  });
  attente.start(10);
  ouvrir();
  std::sort(choix.CochesAuDebut.begin(), choix.CochesAuDebut.end());
  return choix;
}

}  // namespace zem::tests
