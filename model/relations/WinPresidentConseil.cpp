/*
 * Describes the table of council presidents to the generic table engine and adds the few
 * operations that carry a rule of their own. One description, built on the first call of Unite(),
 * holds the fields, the two disk layouts, the name index and the deletion cascades. The functions
 * after it work through that single table object and its current-record buffer, so they act on, or
 * change, whichever president is current. Reading an old-format section is handed over to the
 * council participants.
 */
#include "model/relations/WinPresidentConseil.h"

#include <utility>

#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinParticipantConseil.h"

namespace zem::WinPresidentConseil {

namespace {

TDescriptionTable Description() {
  TDescripteur<TPresidentConseil> t("PRESIDENTCONSEIL", CodeTable, "PresidentConseil",
                                    "PresidentConseil", "le presidentConseil");
  t.Modificateur(ChampCivilite, &TPresidentConseil::Civilite)
      .Modificateur(ChampNom, &TPresidentConseil::Nom,
                    TOptionsModificateur{.ModifiableParDefaut = true});
  t.Reference(&TPresidentConseil::Civilite, "NumeroCivilite", "CIVILITE",
              {.Champ = ChampCivilite, .ChampsDescription = {}});
  t.Disposition(TailleFichier)
      .Champ(&TPresidentConseil::Ident, 0)
      .Champ(&TPresidentConseil::Civilite, 4)
      .Champ(&TPresidentConseil::Nom, 8);
  // The explicit 20 replaces the full size of the name: 8 + 20 gives the 28-byte record, where a
  // whole ShortString<30> would end at 39.
  t.Disposition(28, AvantVersion(11, 0, 5, 0))
      .Champ(&TPresidentConseil::Ident, 0)
      .Champ(&TPresidentConseil::Civilite, 4)
      .Champ(&TPresidentConseil::Nom, 8, 20);
  t.Index(IndexNom, true).Segment(&TPresidentConseil::Nom, Comparai::ComparaisonString);
  t.Decrire(DecrireCivilite, "Civilite", &TPresidentConseil::Civilite)
      .Decrire(DecrireNom, "Nom", &TPresidentConseil::Nom);
  t.D.ChampsLibelle = {DecrireNom};
  // The default civility is asked for each time a record is initialised, not once when the table
  // is described.
  t.D.Initialiser = [](void* a) {
    static_cast<TPresidentConseil*>(a)->Civilite = WinCivilite::NumeroCiviliteParDefaut();
  };
  t.D.LireAncienFormat = &LecteurParticipantsAncienFormat;
  // The courses a deleted president presides lose it; its unavailabilities
  // as a participant go with it.
  t.Cascade("COURS.NumeroPresident").Cascade("INDISPONIBILITEPARTICIPANTCONSEIL.NumeroParticipant");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TPresidentConseil>& Unite() {
  static TTableDe<TPresidentConseil> unite(Description());
  return unite;
}

bool AllerAuPresidentConseilDeNom(std::string_view nom) {
  return Unite().AllerALaCle(IndexNom, &TPresidentConseil::Nom, nom);
}

bool CreerPresidentConseil(std::string_view nom) {
  return Unite().Creer([&](void* a) { static_cast<TPresidentConseil*>(a)->Nom = nom; });
}

bool ModifierCivilitePresidentConseilCourant(std::uint32_t civilite) {
  return Unite().ModifierCourant(
      ChampCivilite,
      [&](const void*) { return civilite == 0 || WinCivilite::ExisteCivilite(civilite); },
      [&](void* a) { static_cast<TPresidentConseil*>(a)->Civilite = civilite; });
}

std::string LibelleCivilitePresidentConseilCourant() {
  return WinCivilite::LibelleCivilite(CivilitePresidentConseilCourant());
}

bool EstPresidentConseilUtilise() { return UtilisationsPresidentConseilCourant(3) != 0; }

std::uint32_t CreerPresidentAncien(const WinParticipantConseil::TParticipantAncien& p,
                                   bool homonyme) {
  // The new record is prepared in the shared buffer, so what the buffer held before is lost.
  // Initialising first clears leftovers; the default civility it sets is then replaced by the
  // participant's.
  TPresidentConseil& president = *Unite().Tampon();
  InitialiserPresidentConseil(president);
  president.Nom = p.Nom;
  president.Civilite = p.Civilite;
  // The insertion is tried first, and the unique name index refuses a name already held. Say
  // record 7 has the name: with homonyme set the search makes 7 current and 7 is returned,
  // otherwise the result is 0.
  if (InsererPresidentConseilCourant() || (homonyme && AllerAuPresidentConseilDeNom(p.Nom)))
    return Unite().NumeroCourant();
  return 0;
}

void LecteurParticipantsAncienFormat(TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
  WinParticipantConseil::LireParticipantsConseilAncienFormat(flux, nombre, nullptr, stocker);
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinPresidentConseil
