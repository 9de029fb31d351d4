/*
 * Turns the rows of the rooms list into printable lines. ConstruireLignes opens a TSourceSalles
 * with the print's sort column and the options of the choice, refreshes it, then joins each row's
 * cells with the room's own record. NombreSalles counts the rows of the same source without making
 * lines. The sort column is kept in WinTri's shared state.
 */
#include "print/lists/WinImpRessourceSalleListe.h"

#include "ui/lists/WinTri.h"
#include "ui/resources/rooms/WinAffSalle.h"

namespace zem::WinImpRessourceSalleListe {

namespace {

namespace AS = WinAffSalle;
using LignesImpression::Coupe;

std::uint8_t Options(std::uint8_t choix) {
  switch (choix) {
    case 0:
      return AS::OptionSansDefaut;
    case 1:
      return AS::OptionExtraites;
    default:
      // The selected rooms under the groups that hold them.
      return AS::OptionSelection | AS::OptionArbreComplet;
  }
}

}  // namespace

const std::string& TLigneImpSalle::Texte(std::uint8_t indice) const {
  static const std::string vide;
  switch (indice) {
    case AS::ColonneNom: return Nom;
    case AS::ColonneSite: return Site;
    case AS::ColonneCapacite: return Capacite;
    case AS::ColonneNombre: return Occurences;
    case AS::ColonneOccupation: return Occupation;
    case AS::ColonneInfos: return Infos;
    default: return vide;
  }
}

// The bounds match the six cases of Texte; a seventh column needs both changed.
std::uint8_t IndiceDessine(std::string_view nom) {
  const std::uint8_t i = WinColon::IndiceColonneSalle(nom);
  return i >= 1 && i <= 6 ? i : 0;
}

bool EstObligatoire(std::string_view nom) {
  return WinColon::IndiceColonneSalle(nom) == AS::ColonneNom;
}

std::uint8_t ColonneTri() { return WinTri::Etat().Reglages.Salles[1]; }

// Changes the print's slot only, then marks the rooms to be sorted again.
void DefinirColonneTri(std::uint8_t indice) {
  WinTri::Etat().Reglages.Salles[1] = indice;
  WinTri::Etat().SallesATrier = true;
}

std::uint32_t ConstruireLignes(std::uint8_t choix, TLignesImpSalle& lignes) {
  AS::TSourceSalles source(ColonneTri(), Options(choix));
  source.Actualiser();
  for (std::uint32_t rang = 1; rang <= source.Nombre(); ++rang) {
    const AS::TLigneSalle& l = *source.Ligne(rang);
    const TSalle* s = WinSalle::Unite().Vue().Si(l.Salle);
    // A row whose room has no record is skipped but keeps its rank, so Compteur can jump, from 1
    // to 3 for example.
    if (!s) continue;
    TLigneImpSalle& ligne = lignes.Ajouter();
    ligne.Compteur = rang;
    // Name and site come from the record, the four other texts from the cells the list has
    // computed.
    ligne.Nom = Coupe(s->Nom.str(), 30);
    // A room inside a group has its own site, which the list leaves grey.
    ligne.Site = Coupe(s->Site != 0 ? WinSalle::NomSiteSalle(l.Salle) : std::string(), 30);
    ligne.Capacite = Coupe(l.Cellules[AS::ColonneCapacite].Texte, 15);
    ligne.Occurences = Coupe(l.Cellules[AS::ColonneNombre].Texte, 15);
    ligne.Occupation = Coupe(l.Cellules[AS::ColonneOccupation].Texte, 15);
    ligne.Infos = Coupe(l.Cellules[AS::ColonneInfos].Texte, 50);
    ligne.Groupe = l.EstGroupe();
    ligne.Membre = l.EstDansGroupe();
    ligne.Niveau = l.Niveau;
  }
  return lignes.Nombre();
}

// For a selection, the groups brought in to hold the selected rooms are rows as well, and count.
std::uint32_t NombreSalles(std::uint8_t choix) {
  AS::TSourceSalles source(ColonneTri(), Options(choix));
  source.Actualiser();
  return source.Nombre();
}

}  // namespace zem::WinImpRessourceSalleListe
