#pragma once
// The rows of a list of groups: one per group and, when asked, one per
// component of a group (a class or a part of a class), each a group row's
// follower; their sort keys, and what a list window counts of them. The
// group list, the groups beside the GEP import, the prints and the text
// export build their rows with it.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ui/resources/classes/WinAffClasse.h"

namespace zem::ListeGroupes {

// What the list holds.
inline constexpr std::uint16_t DeLaSelection = 0x01;  // the identifiers given (a selection)
inline constexpr std::uint16_t DeLExtraction = 0x02;  // the identifiers given (an extraction)
inline constexpr std::uint16_t SaufDefaut = 0x04;     // every group but the default one
inline constexpr std::uint16_t Extraits = 0x08;       // only the extracted groups
inline constexpr std::uint16_t Composantes = 0x10;    // a row per component
inline constexpr std::uint16_t ComposantesSelonPreference = 0x20;
inline constexpr std::uint16_t ClesAJour = 0x40;
inline constexpr std::uint16_t InactifsHorsPeriode = 0x80;  // rows out of the period inactive
inline constexpr std::uint16_t Grise = 0x100;               // every cell shaded
inline constexpr std::uint16_t DeLEtablissement = 0x200;    // groups of the establishment only

// A row: a group (0), a class (1) or a part (2) component.
struct TLigne {
  std::uint8_t Genre = 0;
  std::uint32_t Groupe = 0, Lien = 0, Classe = 0, Partie = 0, PartiesDeLaClasse = 0;
  std::uint32_t Calendrier = 0;
  bool Nouveau = false, Actif = true;
  std::int32_t CleNumerique = 0;
  std::string CleTexte;
  std::uint32_t RangGroupe = 0, RangComposante = 0;
  // The group's number, then the component link's in the high 16 bits.
  std::uint32_t Identifiant = 0;
};

// What the list is built from beyond the tables.
struct TContexte {
  std::vector<std::uint32_t> Identifiants;  // for DeLaSelection or DeLExtraction
  bool PreferenceComposantes = false;       // the user shows components
  std::uint32_t Periode = 0;                // the period shown (0: the whole year)
  std::uint32_t Etablissement = 0;          // the current establishment
};

// The catalogue of the group columns (the column editor's numbers).
enum TColonneGroupe : std::uint8_t {
  ColBidon = 0, ColNom, ColEff, ColEffSaisi, ColEffCalcule, ColNiv, ColOcc, ColCalendrier,
  ColNomGroupeGEP, ColContrat, NombreColonnes
};
inline constexpr std::uint8_t ColonneNom = ColNom, ColonneEffectif = ColEff;
inline constexpr std::int32_t MaxInt = 2147483647;

// What a cell shows and sorts by, as every list of resources has it (its
// read-only flag is the cell drawn shaded; its missing flag, a value not
// entered, which the fast entry goes on to).
using TValeurColonne = WinAffClasse::TValeurColonne;

// The values of a column for a group, a class component, a part component
// (the part labelled by the user's choice). The name of a group is shaded
// while the GEP groups' correspondence is shown.
TValeurColonne ValeurColonneGroupe(std::uint8_t colonne, std::uint32_t groupe);
TValeurColonne ValeurColonneClasse(std::uint8_t colonne, std::uint32_t classe);
TValeurColonne ValeurColonnePartie(std::uint8_t colonne, std::uint32_t partie);
struct TLigne;
TValeurColonne ValeurColonne(const TLigne& ligne, std::uint8_t colonne);
// The text a group's contract column shows when the group has components
// but no contract of its own.
std::string TexteContratIncorrect();
// The contracts are kept in step with the classes' GEP divisions (the
// contract column is then entered).
bool ContratsGeres();
// The GEP groups' correspondence is on the screen (no such display yet:
// docs/placeholders.md).
inline bool CorrespondanceGEPAffichee = false;

class TListe {
 public:
  // The rows, in display order (new rows first, then by the keys, the
  // group's rank in name order, its class components before its parts).
  void Construire(std::uint8_t colonneTri, std::uint16_t options, const TContexte& contexte);
  void Trier(std::uint8_t colonne);
  // Only the rows whose identifier is in the list the rows came from (the
  // selection's or the extraction's) are kept; every row goes when the list
  // came from neither. A list built from one without ClesAJour among the
  // caller's options is filtered so (and its keys are no longer kept).
  void Filtrer();
  std::uint16_t Options() const { return options_; }
  const std::vector<TLigne>& Lignes() const { return lignes_; }
  // The display rank (from 1) of an identifier's row; 0 without.
  std::uint32_t RangDe(std::uint32_t identifiant) const;
  std::uint8_t ColonneTri() const { return colonne_; }
  // The display rank a typed text jumps to: the first active row whose sort
  // text is that text (a component row answering with its group's row); the
  // number of rows when none.
  std::uint32_t RangDuTexte(const std::string& texte) const;
  // Where the fast entry of a column goes after the row of a rank: the
  // first active row below of the same kind whose value is missing; the
  // number of rows + 1 when none.
  std::uint32_t RangSuivantManquant(std::uint8_t colonne, std::uint32_t rang) const;
  // The rows whose group, class, part or component link is gone, and the
  // components of a group row gone, taken out.
  void Epurer();
  // Groups but the default one; group rows shown.
  static std::uint32_t NombreDeGroupes();
  std::uint32_t GroupesAffiches() const;
  // A group made in the list's creation row shows first until the list is
  // sorted again.
  void AjouterGroupeNouveau(std::uint32_t groupe);
  void OublierNouvellesLignes();

 private:
  bool AjouterGroupe(std::uint32_t groupe, bool nouveau);
  void AjouterComposante(std::uint32_t lien);
  void Cles(TLigne& l) const;
  void Ordonner();

  std::vector<TLigne> lignes_;
  std::set<std::uint32_t> identifiants_;  // of the rows, for adding each once
  std::uint16_t options_ = 0;
  std::uint8_t colonne_ = ColonneNom;
  TContexte contexte_;
};

}  // namespace zem::ListeGroupes
