#pragma once
// What the absences' prints draw alike: the period of the absence displays
// above a page, the skin's colours, the co-teaching picture, and, for any row
// that has per slot a text colour, a style (1 bold, 2 italic) and a fill, the
// plain cell (its white fill left unpainted), the reason with its colour
// square, the status as its picture in colour printing.

#include <QImage>
#include <QRectF>

#include <cstdint>
#include <string>

#include "app/noyau/WinApplicationZem.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/ecrans/FicGrAbs.h"
#include "framework/Format.h"
#include "framework/XeConstantes.h"
#include "framework/Traduction.h"
#include "print/framework/VclQrBande.h"
#include "print/framework/VclQrReport.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/graphpan.h"

namespace zem::CellulesAbsences {

// "Du <first day>" and, when the last day differs, " au <last day>".
inline std::string TextePeriode() {
  using Traduction::Traduire;
  std::string t = Traduire("WinPrLspDu") + FormatDateTime("dd/mm/yyyy", WinAbsen::DateDebutAbsences);
  if (static_cast<std::int64_t>(WinAbsen::DateFinAbsences) !=
      static_cast<std::int64_t>(WinAbsen::DateDebutAbsences))
    t += Traduire("WinPrLspAu") + FormatDateTime("dd/mm/yyyy", WinAbsen::DateFinAbsences);
  return t;
}

// The period over the band's columns of `r`'s line, moved up by `monte`.
inline void TitrePeriode(TQRVCLBande& b, const QRectF& r, int premiere, int derniere, double monte) {
  const QRectF p = b.RectColonnes(r, premiere, derniere).translated(0, -monte);
  b.DefinirPolice(Qt::black, true);
  b.EcrireTexte(p, Qt::AlignCenter, TextePeriode(), false);
}

// The skin's colour set 0, the program's when it runs.
inline TJeuxCouleurs JeuImpression() {
  TJeuxCouleurs jeu = XeConstantes::JeuCouleurs(0);
  if (const TApplicationZem* a = TApplicationZem::Instance()) {
    TJeuxCouleurs j;
    if (a->JeuxCouleurs(0, j)) jeu = j;
  }
  return jeu;
}

// The co-teaching picture in a square (reduced to 0.8).
inline void CoEnseignement(TQRVCLBande& b, const QRectF& carre) {
  static const QImage image =
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CoursCoEnseignement");
  b.Report().DessinerImage(b, TQRVCLReport::CarreCentre(carre, 0.8), QColor(), image);
}

template <class TLigne>
void Routine(TQRVCLBande& b, const TLigne& l, const QRectF& r, std::uint8_t slot,
             const std::string& texte, Qt::Alignment format) {
  b.DefinirPolice(VersQColor(l.CouleursTexte[slot]), (l.Styles[slot] & 1) != 0, -1);
  b.DefinirItalique((l.Styles[slot] & 2) != 0);
  if (l.Fonds[slot] != 0xFFFFFF) b.RemplirFond(r, VersQColor(l.Fonds[slot]));
  b.EcrireTexte(r, format, texte);
}

// The reason: its colour in a square at the left, the text after it.
template <class TLigne>
void Motif(TQRVCLBande& b, const TLigne& l, const QRectF& r, std::uint8_t slot) {
  const Qt::Alignment gauche = Qt::AlignLeft | Qt::AlignVCenter;
  if (l.AvecCouleurMotif && l.GenreLigne != 0) {
    b.RemplirFond(r, VersQColor(l.Fonds[slot]));
    const QRectF dedans = r.adjusted(2, 2, -2, -2);
    b.RemplirFond(QRectF(dedans.left(), dedans.top(), dedans.height(), dedans.height()),
                  VersQColor(l.CouleurMotif));
    Routine(b, l, r.adjusted(dedans.height() + 4, 0, 0, 0), slot, l.Motif, gauche);
  } else {
    Routine(b, l, r, slot, l.Motif, l.GenreLigne == 0 ? Qt::AlignCenter : gauche);
  }
  b.TracerBordures(r, Cotes::Tous);
}

// The status: its picture on the rows that carry one in colour printing,
// else its letter.
template <class TLigne>
void Statut(TQRVCLBande& b, const TLigne& l, const QRectF& r, std::uint8_t slot, bool image) {
  if (image && !!b.Report().Couleur && !l.Statut.empty() && l.Statut != " ") {
    b.RemplirFond(r, VersQColor(l.Fonds[slot]));
    b.Report().DessinerImage(
        b, TQRVCLReport::CarreCentre(r, 1), QColor(),
        FicGrAbs::ImageStatutMotif(l.Statut != Traduction::Traduire("FicassurA")).toImage());
  } else {
    Routine(b, l, r, slot, l.Statut, Qt::AlignCenter);
  }
  b.TracerBordures(r, Cotes::Tous);
}

}  // namespace zem::CellulesAbsences
