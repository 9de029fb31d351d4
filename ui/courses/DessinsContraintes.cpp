/*
 * Gives the constraint displays their common cell drawing and builds their lists from a
 * description. CreerListe sets up an empty list with its options and fixed rows, and the display
 * then adds columns whose drawing procedures call Ecrire and DessinerImageCentree. Consultation
 * compares the base's access mode at each call.
 */
#include "ui/courses/DessinsContraintes.h"

#include <QImage>
#include <QPixmap>

#include "store/WinFichier.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::DessinsContraintes {

bool Consultation() { return WinFichier::ModeAccesBase == WinFichier::ModeConsultation; }

void Ecrire(TZemCustomList& l, const QRect& r, const std::string& texte, std::uint32_t format,
            bool gras) {
  TCanevas& c = l.Canvas();
  const QFont avant = c.Police;
  // The canvas serves the following cells too: its font is saved before and put back after, or
  // bold would spread to them.
  if (gras) c.Police.setBold(true);
  c.EcrireTexteCellule(r, 3, 1, texte, format | DT_VCENTER);
  c.Police = avant;
}

void DessinerImageCentree(TZemCustomList& l, const QRect& r, const char* nom) {
  const QImage image = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, nom);
  if (image.isNull()) return;
  // A picture 16 wide in a cell 40 wide starts 12 pixels from the left; one larger than the cell
  // overflows it.
  l.Canvas().DessinerImage(
      {r.left() + (r.width() - image.width()) / 2, r.top() + (r.height() - image.height()) / 2},
      QPixmap::fromImage(image));
}

TXeSkinListe* CreerListe(QWidget* parent, const TListe& d) {
  auto* l = new TXeSkinListe(parent);
  l->setObjectName(QLatin1String(d.Nom));
  l->SetXeSkinData(Habillage(1));
  // Evaluated once, when the list is built; deletion follows creation in the options below.
  const bool creation = d.Creation && !Consultation();
  if (creation) {
    l->SetLibelleCreationCourt(d.CreationCourt);
    l->SetLibelleCreationLong(d.CreationLong);
  }
  TZemOptions o = l->GetZemOptions();
  if (d.MultiSelection)
    o.Inclure(AvecMultiSelec);
  else
    o.Exclure(AvecMultiSelec);
  for (TZemOption x : {AvecSuppression, AvecCreation})
    if (creation)
      o.Inclure(x);
    else
      o.Exclure(x);
  l->SetZemOptions(o);
  l->SetFixedRows(d.LignesFixes);
  // The list starts with its fixed rows alone; the display adds the rows of data.
  l->SetRowCount(d.LignesFixes);
  l->SetDefaultRowHeight(d.HauteurLigne);
  TListOptions options = l->GetOptions();
  for (TListOption x : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine})
    options.Inclure(x);
  if (d.Plage) options.Inclure(goRangeSelect);
  l->SetOptions(options);
  l->ShowHint = true;
  l->ListeInterne()->SurAccederAuPremier = [](TZemCustomList&, TListCoord) { return true; };
  l->ListeInterne()->SurAvancer = [](TZemCustomList&, TListCoord) { return true; };
  return l;
}

}  // namespace zem::DessinsContraintes
