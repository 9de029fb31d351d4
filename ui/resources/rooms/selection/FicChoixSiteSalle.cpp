#include "ui/resources/rooms/selection/FicChoixSiteSalle.h"

#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "ui/controls/Canevas.h"
#include "ui/menu/FicSelec.h"
#include "ui/resources/rooms/FicListeSalle.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace FicChoixSiteSalle {

using Traduction::Traduire;

int RangDuTexte(const std::vector<std::string>& noms, const std::string& texte) {
  if (noms.empty()) return 0;
  // The names come in their order: the first at or after the text.
  const std::string cherche = MajusculesAnsi(texte);
  for (std::size_t i = 0; i < noms.size(); ++i)
    if (MajusculesAnsi(noms[i]) >= cherche) return static_cast<int>(i) + 1;
  return static_cast<int>(noms.size());
}

bool ChoisirSite(const QRect& ecran, const std::vector<std::string>& noms, int& rang) {
  const int i = FicSelec::ChoisirUnNom(Traduire("FicRessoSites"), Traduire("FicRessoBoutonFermer"),
                                       ecran, noms, 3, DT_CENTER,
                                       [&noms](const std::string& t) { return RangDuTexte(noms, t); });
  if (i < 0) return false;
  rang = i;
  return true;
}

// (The texts of the pop-up are the rooms list's, which asks for it.)
void Initialiser() {
  FicListeSalle::Services.ChoisirSite = &ChoisirSite;
}

}  // namespace FicChoixSiteSalle
}  // namespace zem
