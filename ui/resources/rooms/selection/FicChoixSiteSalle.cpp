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
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(WinSelec::Libre, 0, false, false, false);
  f.SetCaption(Traduire("FicRessoSites"));
  f.BoutonAnnuler->SetCaption(Traduire("FicRessoBoutonFermer"));
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  liste.AjouterColonne(
      "1", 140, nullptr, nullptr,
      [&noms](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const int i = ligne - l.FixedRows();
        if (i >= 0 && static_cast<std::size_t>(i) < noms.size())
          l.Canvas().EcrireTexteCellule(r, 3, 2, noms[static_cast<std::size_t>(i)], DT_CENTER);
      },
      nullptr, "");
  const int reponse = f.Afficher(ecran, static_cast<int>(noms.size()), {},
                                 [&noms](const std::string& t) { return RangDuTexte(noms, t); });
  if (reponse != 1 || liste.NombreLignesSelectionnees() < 1) return false;
  const int i = liste.LigneSelectionnee(1) - 1;
  if (i < 0 || static_cast<std::size_t>(i) >= noms.size()) return false;
  rang = i;
  return true;
}

// (The texts of the pop-up are the rooms list's, which asks for it.)
void Initialiser() {
  FicListeSalle::Services.ChoisirSite = &ChoisirSite;
}

}  // namespace FicChoixSiteSalle
}  // namespace zem
