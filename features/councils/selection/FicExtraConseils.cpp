#include "features/councils/selection/FicExtraConseils.h"

#include <QGuiApplication>
#include <QScreen>

#include <string>
#include <vector>

#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinProfesseur.h"
#include "ui/controls/Canevas.h"
#include "ui/grids/extraction/WinExtra.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/WinSelec.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem {
namespace FicExtraConseils {

namespace {

using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"WinExtraProfesseurs", "Professeurs"},
    {"WinExtraFermer", "Fermer"},
};

}  // namespace

std::uint32_t ChoisirProfesseur() {
  std::vector<std::uint32_t> professeurs;
  std::vector<std::string> noms;
  if (WinProfesseur::Unite().Handle()) {
    TGardePosition garde(WinProfesseur::Unite());
    WinProfesseur::Unite().Parcourir(WinProfesseur::IndexNoms, [&] {
      const std::uint32_t p = WinProfesseur::Unite().NumeroCourant();
      if (p != WinProfesseur::NumeroProfesseurParDefaut() &&
          p != WinProfesseur::NumeroProfesseurNonDesigne()) {
        professeurs.push_back(p);
        noms.push_back(WinAffRessource::NomRessource(0, p, 2, 0));
      }
      return false;
    });
  }
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(WinSelec::Libre, 0, false, false, false);
  f.SetCaption(Traduire("WinExtraProfesseurs"));
  f.BoutonAnnuler->SetCaption(Traduire("WinExtraFermer"));
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  liste.AjouterColonne(
      "1", 140, nullptr, nullptr,
      [&noms](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const int i = ligne - l.FixedRows();
        if (i >= 0 && static_cast<std::size_t>(i) < noms.size())
          l.Canvas().EcrireTexteCellule(r, 6, 2, noms[static_cast<std::size_t>(i)], DT_LEFT);
      },
      nullptr, "");
  // At the screen's centre.
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const QPoint centre = ecran ? ecran->availableGeometry().center() : QPoint(400, 300);
  const int reponse =
      f.Afficher(QRect(centre, QSize(1, 1)), static_cast<int>(noms.size()), {},
                 [&noms](const std::string& texte) {
                   for (std::size_t i = 0; i < noms.size(); ++i)
                     if (ComparerTexteLocale(noms[i], texte, true) >= 0) return static_cast<int>(i) + 1;
                   return static_cast<int>(noms.size());
                 });
  if (reponse != 1 || liste.NombreLignesSelectionnees() != 1) return 0;
  const int i = liste.LigneSelectionnee(1) - 1;
  if (i < 0 || static_cast<std::size_t>(i) >= professeurs.size()) return 0;
  return professeurs[static_cast<std::size_t>(i)];
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  WinExtra::Services.ChoisirProfesseurConseils = &ChoisirProfesseur;
}

void Finaliser() { WinExtra::Services.ChoisirProfesseurConseils = nullptr; }

}  // namespace FicExtraConseils
}  // namespace zem
