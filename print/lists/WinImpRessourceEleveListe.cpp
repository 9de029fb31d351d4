#include "print/lists/WinImpRessourceEleveListe.h"

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "framework/TexteLocale.h"
#include "model/resources/WinEleve.h"
#include "print/framework/WinPrUtl.h"
#include "ui/groups/WinAffEleve.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinTri.h"

namespace zem::WinImpRessourceEleveListe {

namespace {

namespace AE = WinAffEleve;
using LignesImpression::Coupe;

std::size_t Longueur(std::uint8_t indice) {
  switch (indice) {
    case ColSexe: case ColMajeur: return 5;
    case ColRegimeSortie: return 10;
    case ColGroupes: return 255;
    default: return 40;
  }
}

struct TCle {
  std::uint32_t Eleve;
  std::string Premiere, Seconde;
};

}  // namespace

std::uint8_t IndiceDessine(std::string_view nom) {
  const std::uint8_t i = WinColon::IndiceColonneEleve(nom);
  return (i >= ColNom && i <= ColOptions) || (i >= ColGroupes && i <= ColRegimeSortie) ? i : 0;
}

bool EstObligatoire(std::string_view nom) {
  const std::uint8_t i = WinColon::IndiceColonneEleve(nom);
  return i == ColNom || i == ColPrenom || i == ColNaissance;
}

std::uint8_t Alignement(std::uint8_t indice) {
  return indice == ColSexe || indice == ColMajeur ? 1 : 0;
}

std::uint8_t ColonneTri(int cle) {
  const std::uint8_t c = WinTri::Etat().Reglages.Eleves[cle == 2 ? 3 : 2];
  return c >= 1 && c < NombreColonnes ? c : static_cast<std::uint8_t>(cle == 2 ? ColPrenom : ColNom);
}

void DefinirColonneTri(int cle, std::uint8_t indice) {
  WinTri::Etat().Reglages.Eleves[cle == 2 ? 3 : 2] = indice;
}

std::vector<std::uint32_t> Selectionnes() { return WinPrUtl::SelectionDeLaListe(4); }

std::vector<std::uint32_t> Eleves(std::uint8_t choix,
                                  const std::function<std::vector<std::uint32_t>()>& selection) {
  std::vector<std::uint32_t> eleves;
  if (choix == 2) {
    if (selection)
      for (std::uint32_t e : selection())
        if (WinEleve::Unite().Vue().Si(e)) eleves.push_back(e);
    return eleves;
  }
  WinEleve::ParcourirEleves(0, [&] {
    if (choix == 0 || WinEleve::Unite().Tampon()->EstExtrait)
      eleves.push_back(WinEleve::Unite().NumeroCourant());
    return false;
  });
  return eleves;
}

std::uint32_t ConstruireLignes(std::uint8_t choix, TLignesImpEleve& lignes, TDateTime maintenant,
                               const std::function<std::vector<std::uint32_t>()>& selection) {
  const std::uint8_t premiere = ColonneTri(1), seconde = ColonneTri(2);
  std::vector<TCle> cles;
  for (std::uint32_t e : Eleves(choix, selection))
    cles.push_back({e, WinTri::CleTriEleve(premiere, e).str(), WinTri::CleTriEleve(seconde, e).str()});
  // The print's keys, then the students' order in the base: the list's own
  // keys are left as they are.
  std::stable_sort(cles.begin(), cles.end(), [](const TCle& a, const TCle& b) {
    if (const int c = ComparerTexteLocale(a.Premiere, b.Premiere, true); c != 0) return c < 0;
    return ComparerTexteLocale(a.Seconde, b.Seconde, true) < 0;
  });
  const std::uint32_t famille = WinAffFamille::FamilleAffichee(WinAffichage::GroupeDeTravailCourant, 4);
  for (const TCle& k : cles) {
    TLigneImpEleve ligne;
    ligne.Compteur = lignes.Nombre() + 1;
    ligne.Eleve = k.Eleve;
    for (std::uint8_t i = ColNom; i < NombreColonnes; ++i) {
      const std::uint8_t c = AE::ColonneDuNom(WinColon::Catalogue(WinColon::TTypeListe::Eleves)[i]);
      if (c < AE::NombreColonnes) ligne.Textes[i] = Coupe(AE::TexteColonne(k.Eleve, c, maintenant), Longueur(i));
    }
    if (famille != 0 && WinAffFamille::SousFamilleDeLElement(famille, k.Eleve) != 0)
      ligne.Textes[ColFamille] = Coupe(WinAffFamille::NomSousFamilleDeLElement(famille, k.Eleve), 40);
    ligne.SansClasse = AE::ClasseEleve(k.Eleve).empty();
    lignes.Ajouter(std::move(ligne));
  }
  return lignes.Nombre();
}

std::string TitreFamille() { return WinAffFamille::NomFamilleAffichee(); }

}  // namespace zem::WinImpRessourceEleveListe
