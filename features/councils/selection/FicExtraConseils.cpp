/*
 * Lists the teachers in the order of their names index, shows them in the selection pop-up and
 * returns the number of the one chosen, or 0. Initialiser installs this function in the services
 * of WinExtra and Finaliser takes it out again.
 */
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
      // The default and undesignated teachers are left out. Both vectors grow together, so a
      // position in the pop-up's names is also the position of the teacher's number.
      if (p != WinProfesseur::NumeroProfesseurParDefaut() &&
          p != WinProfesseur::NumeroProfesseurNonDesigne()) {
        professeurs.push_back(p);
        noms.push_back(WinAffRessource::NomRessource(0, p, 2, 0));
      }
      return false;
    });
  }
  // At the screen's centre.
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const QPoint centre = ecran ? ecran->availableGeometry().center() : QPoint(400, 300);
  const int i = FicSelec::ChoisirUnNom(
      Traduire("WinExtraProfesseurs"), Traduire("WinExtraFermer"), QRect(centre, QSize(1, 1)), noms,
      6, DT_LEFT, [&noms](const std::string& texte) {
        // Answers a position counted from 1. With Dupont and Martin, typing L gives 2; a text
        // after the last name also gives 2, the size of the list.
        for (std::size_t k = 0; k < noms.size(); ++k)
          if (ComparerTexteLocale(noms[k], texte, true) >= 0) return static_cast<int>(k) + 1;
        return static_cast<int>(noms.size());
      });
  // A negative answer or an empty list gives 0.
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
