#include "features/absences/WinAffAbsence.h"

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "features/absences/WinAbsen.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinMAJRessource.h"
#include "model/resources/WinAbsence.h"
#include "ui/controls/noyau/VclDialogue.h"
#include "ui/menu/WinCommandesMenus.h"

namespace zem::WinAffAbsence {

namespace {

namespace A = WinAbsence;

const Traduction::TTexte Textes[] = {
    {"WinAffAbsenceConfirmerSuppressionAbsencesProfs",
     "Voulez-vous supprimer toutes les absences des professeurs sélectionnés ?"},
    {"FicGrAbsStrde", "de "},
    {"FicGrAbsStrAAccent", "à "},
    {"FicGrAbsStrAu", "au "},
};

std::string DateDePlace(std::int32_t place) {
  const auto date = WinAbsen::DateDePlaceAbsence(place);
  std::string t = FormatDateTime("dd", date);
  t += Regional().SeparateurDate;
  t += FormatDateTime("mm", date);
  return t;
}

// The start (or end) time of the place's slot, from the base's day hours.
std::string HeureDePlace(std::int32_t place, bool fin) {
  const auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const auto& horaires = fin ? d.Horaires2 : d.Horaires1;
  const auto k = static_cast<std::size_t>(place % WinAbsen::PlacesParJour());
  return k < horaires.size() ? horaires[k].Heure.str() : std::string();
}

}  // namespace

void SupprimerAbsencesProfesseurs(const std::vector<std::uint32_t>& professeurs) {
  std::vector<std::uint32_t> absences;
  for (std::uint32_t p : professeurs)
    A::ParcourirAbsencesDuProfesseur(p, [&] {
      absences.push_back(A::Unite().NumeroCourant());
      return false;
    });
  std::sort(absences.begin(), absences.end());
  {
    TGardePosition garde(A::Unite());
    for (std::uint32_t n : absences) {
      if (!A::AllerAAbsence(n)) continue;
      WinMAJRessource::MarquerRessource(0, A::Unite().Tampon()->Professeur);
      A::SupprimerAbsenceCourante(true);
    }
  }
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

void SupprimerAbsencesProfesseursSelectionnes() {
  if (VclDialogue::AfficherMessage(
          true, Traduction::Traduire("WinAffAbsenceConfirmerSuppressionAbsencesProfs"), "",
          gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  const TypeInfosListe& infos = WinAffichage::InfosListe(2);
  std::vector<std::uint32_t> professeurs;
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
    std::uint32_t numero = infos.Selection.Valeur(i), genre = 0;
    if (infos.ElementVersRessource &&
        !infos.ElementVersRessource(infos.Selection.Valeur(i), numero, genre))
      continue;
    professeurs.push_back(numero);
  }
  SupprimerAbsencesProfesseurs(professeurs);
}

std::string TexteDatesAbsence(std::int32_t debut, std::int32_t fin) {
  const std::int32_t ppj = WinAbsen::PlacesParJour();
  std::string t = DateDePlace(debut);
  t += ' ';
  if (debut / ppj == fin / ppj) {
    t += Traduction::Traduire("FicGrAbsStrde");
    t += HeureDePlace(debut, false);
    t += ' ';
  } else {
    t += Traduction::Traduire("FicGrAbsStrAAccent");
    t += HeureDePlace(debut, false);
    t += ' ';
    t += Traduction::Traduire("FicGrAbsStrAu");
    t += DateDePlace(fin);
    t += ' ';
  }
  t += Traduction::Traduire("FicGrAbsStrAAccent");
  t += HeureDePlace(fin, true);
  return t;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  WinCommandesMenus::DefinirOperation("FicLsAbs.SupprimerAbsencesProfesseurs",
                                      [](std::int32_t) { SupprimerAbsencesProfesseursSelectionnes(); });
}

}  // namespace zem::WinAffAbsence
