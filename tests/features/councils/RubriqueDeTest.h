#pragma once
// The councils window's rows as its screen tests reach them: councils put
// in its rubric as the councils list's selection puts them, the rank of a
// kind's heading or of a participant's row, and a double click on a row's
// name (rows 17 pixels high).

#include <QApplication>
#include <QMouseEvent>

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "model/councils/WinRbCns.h"
#include "features/councils/ecrans/FicRbCns.h"

namespace zem::tests {

inline void SelectionnerConseils(TFicheConseils& fenetre, std::uint32_t session,
                                 const std::vector<std::uint32_t>& conseils) {
  TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  WinRbCns::ReinitialiserRubrique(d, session);
  for (const std::uint32_t c : conseils) WinRbCns::AjouterConseilRubrique(c, false, d);
  WinRbCns::RecalculerRubrique(d);
  fenetre.AfficherRubrique(false);
}

// -1 when the window has no such row.
inline int RangDansRubrique(std::uint8_t genre, std::uint32_t participant = 0) {
  const TDonneesRubriqueConseils& d = WinRbCns::RubriqueConseils();
  for (std::size_t i = 0; i < d.Lignes.size(); ++i)
    if (d.Lignes[i].GenreLigne == genre && d.Lignes[i].Participant == participant)
      return static_cast<int>(i);
  return -1;
}

inline void DoubleCliquerLigneRubrique(TFicheConseils& fenetre, int rang) {
  ASSERT_GE(rang, 0);
  const QPointF p(40, rang * 17 + 8);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
    QMouseEvent e(type, p, fenetre.MultiListes->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(fenetre.MultiListes, &e);
  }
}

}  // namespace zem::tests
