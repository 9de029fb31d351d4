#include "ui/courses/DessinsContraintes.h"

#include <QImage>
#include <QPixmap>

#include "store/WinFichier.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/controls/vclliste.h"

namespace zem::DessinsContraintes {

bool Consultation() { return WinFichier::ModeAccesBase == WinFichier::ModeConsultation; }

void Ecrire(TZemCustomList& l, const QRect& r, const std::string& texte, std::uint32_t format,
            bool gras) {
  TCanevas& c = l.Canvas();
  const QFont avant = c.Police;
  if (gras) c.Police.setBold(true);
  c.EcrireTexteCellule(r, 3, 1, texte, format | DT_VCENTER);
  c.Police = avant;
}

void DessinerImageCentree(TZemCustomList& l, const QRect& r, const char* nom) {
  const QImage image = Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, nom);
  if (image.isNull()) return;
  l.Canvas().DessinerImage(
      {r.left() + (r.width() - image.width()) / 2, r.top() + (r.height() - image.height()) / 2},
      QPixmap::fromImage(image));
}

}  // namespace zem::DessinsContraintes
