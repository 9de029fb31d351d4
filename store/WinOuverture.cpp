/*
 * Computes and holds the working data of each base slot: its grid geometry, two tables of place
 * times and a block of counts. Allocation and release act on NetBase::BaseCourante, so the slot
 * must be selected first, whereas the counts are handled by base number. An allocation frees the
 * slot, derives the geometry through the Services hook, then runs the steps registered with
 * WinBase, which find the geometry ready. Base 0 also sets process-wide figures.
 */
#include "store/WinOuverture.h"

#include <algorithm>

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "store/WinBase.h"
#include "framework/noyau/Patience.h"

namespace zem::WinOuverture {

namespace {

const Traduction::TTexte Textes[] = {
    {"WinFichier/Controle", "Contrôle de la base"},
};

std::int32_t Borner(std::int32_t v, std::int32_t max) { return std::clamp(v, 0, max); }

}  // namespace

// The inputs are clamped first, so a week has at most 1440 * 7 = 10080 places and no product
// overflows. 5 days, 10 hours and 40 places give 4 places per hour and 200 per week. With no days
// or no places, the matching last index is -1.
TypeGeometrieGrille CalculerGeometrie(const TParametresGrille& parametres) {
  const std::int32_t jours = Borner(parametres.Jours, 7);
  const std::int32_t heures = Borner(parametres.HeuresParJour, 24);
  const std::int32_t placesParJour = Borner(parametres.PlacesParJour, 24 * 60);
  TypeGeometrieGrille g{};
  g.NombreJours = jours;
  g.DernierJour = jours - 1;
  g.NombreHeures = heures;
  // The division drops any remainder, and zero hours give 0 instead of a division by zero.
  g.PlacesParHeure = heures != 0 ? placesParJour / heures : 0;
  g.PlacesParJour = placesParJour;
  g.DernierePlaceDuJour = placesParJour - 1;
  g.PlacesParSemaine = placesParJour * jours;
  g.DernierePlaceDeLaSemaine = g.PlacesParSemaine - 1;
  // The shift takes the number of places, not the last index: 200 gives word 6 and 7 words, 320
  // gives word 10 and 11 words.
  g.DernierMotDesPlaces = g.PlacesParSemaine >> 5;
  g.NombreDeMotsDesPlaces = (g.PlacesParSemaine >> 5) + 1;
  return g;
}

const TypeGeometrieGrille& Geometrie(std::int32_t base) {
  // A number out of range gets this shared grid. Its last-index fields are 0, unlike the -1 that
  // CalculerGeometrie yields for an empty grid.
  static const TypeGeometrieGrille vide{};
  if (base < 0 || base >= NetBase::NombreBases) return vide;
  return DonneesBases[static_cast<std::size_t>(base)].Geometrie;
}

void AllouerDonneesCalcul() {
  const std::int32_t base = NetBase::BaseCourante;
  if (base < 0 || base >= NetBase::NombreBases) return;
  // The release comes before the geometry is recomputed, so its steps still see the grid the data
  // was allocated with.
  LibererDonneesCalcul();
  TDonneesBase& d = DonneesBases[static_cast<std::size_t>(base)];
  const TParametresGrille parametres =
      Services.ParametresGrille ? Services.ParametresGrille(base) : TParametresGrille{};
  d.Geometrie = CalculerGeometrie(parametres);
  d.Geometrie2 = d.Geometrie;
  PlacesParHeure = d.Geometrie.PlacesParHeure;
  const auto horaires = static_cast<std::size_t>(d.Geometrie.PlacesParJour) + 1;
  d.Horaires1.assign(horaires, THorairePlace{});
  d.Horaires2.assign(horaires, THorairePlace{});
  // The other subsystems' working data of the slot (the main base's own
  // objects are theirs to create only for base 0).
  WinBase::ExecuterEtapes(WinBase::TMomentBase::AllouerDonneesCalcul, false);
  if (base == 0) {
    PlacesSemaine = d.Geometrie.PlacesParSemaine;
    PlacesSemaineCalendaire = d.Geometrie.PlacesParJour * 7;
    DonneesCalculAllouees = true;
  }
  d.Allouees = true;
}

void LibererDonneesCalcul() {
  const std::int32_t base = NetBase::BaseCourante;
  if (base < 0 || base >= NetBase::NombreBases) return;
  TDonneesBase& d = DonneesBases[static_cast<std::size_t>(base)];
  // A slot that is not allocated stops here, so a repeated call does not run the release steps
  // again.
  if (!d.Allouees) return;
  WinBase::ExecuterEtapes(WinBase::TMomentBase::LibererDonneesCalcul, false);
  d.Horaires1.clear();
  // Clearing alone would keep the capacity; this asks for the memory back.
  d.Horaires1.shrink_to_fit();
  d.Horaires2.clear();
  d.Horaires2.shrink_to_fit();
  if (base == 0) DonneesCalculAllouees = false;
  d.Allouees = false;
}

void AllouerCompteurs(std::int32_t base) {
  if (base < 0 || base >= NetBase::NombreBases) return;
  // On a block already allocated, this sets the counts back to 0.
  DonneesBases[static_cast<std::size_t>(base)].Compteurs.assign(NombreCompteurs, 0);
}

void LibererCompteurs(std::int32_t base) {
  if (base < 0 || base >= NetBase::NombreBases) return;
  auto& compteurs = DonneesBases[static_cast<std::size_t>(base)].Compteurs;
  compteurs.clear();
  compteurs.shrink_to_fit();
}

void MarquerPourRecalcul() {
  WinBase::ExecuterEtapes(WinBase::TMomentBase::MarquerPourRecalcul, false);
}

void ControlerBase() {
  // The work runs inside the callback, in a fixed order: the later steps find the default records
  // in place.
  Patience::ExecuterEnPatientant(Traduction::Traduire("WinFichier/Controle"), [] {
    MarquerPourRecalcul();
    WinBase::TablesParDefaut();
    WinBase::ExecuterEtapes(WinBase::TMomentBase::ControlerBase, false);
  });
}

void AvantOuverture() {}

void Initialiser() {
  Crochets::Declarer("WinOuverture::Services", "zem_store", Services,
                     {ZEM_CROCHET(TServices, ParametresGrille, "WinPreference")});
  Traduction::AjouterTextes(Textes);
  for (auto& d : DonneesBases) d = TDonneesBase{};
  PlacesParHeure = 0;
  PlacesSemaine = 0;
  PlacesSemaineCalendaire = 0;
  DonneesCalculAllouees = false;
}

void Finaliser() {
  for (auto& d : DonneesBases) d = TDonneesBase{};
}

}  // namespace zem::WinOuverture
