/*
 * Keeps the table of other council participants by giving one description of its record, file
 * layouts, indexes and deletion cascades to a shared table object. The functions below act on that
 * object, most of them on its current record, so a caller must first position the table.
 * Civilities are looked up in WinCivilite, which also supplies the one a new participant starts
 * with.
 */
#include "model/resources/WinAutreParticipantConseil.h"

#include <utility>

#include "model/resources/WinCivilite.h"

namespace zem::WinAutreParticipantConseil {

namespace {

using A = TAutreParticipantConseil;

TDescriptionTable Description() {
  TDescripteur<A> t(NomTable, CodeTable, "AutreParticipantConseil", "AutreParticipantConseil",
                    "l' autreParticipantConseil");
  t.D.LibelleCorrection = "le autreParticipantConseil";
  t.Modificateur(ChampCivilite, &A::Civilite, TOptionsModificateur{.ModifiableParDefaut = true})
      .Modificateur(ChampNom, &A::Nom, TOptionsModificateur{.ModifiableParDefaut = true})
      .Modificateur(ChampFonction, &A::Fonction, TOptionsModificateur{.ModifiableParDefaut = true});
  t.Reference(&A::Civilite, "NumeroCivilite", "CIVILITE",
              {.Champ = ChampCivilite, .ChampsDescription = {}});
  t.Disposition(TailleFichier)
      .Champ(&A::Ident, 0)
      .Champ(&A::Civilite, 4)
      .Champ(&A::Nom, 8)
      .Champ(&A::Fonction, 39);
  // The fourth number caps the bytes read: 17 for the name, a length byte and 16 characters,
  // although the field in memory holds 30. The function then starts at 8 + 17 = 25 and ends at 42,
  // and two filler bytes complete the 44.
  t.Disposition(TailleFichierAvant11_0_5, AvantVersion(11, 0, 5, 0))
      .Champ(&A::Ident, 0)
      .Champ(&A::Civilite, 4)
      .Champ(&A::Nom, 8, 17)
      .Champ(&A::Fonction, 25)
      .Zeros(42, 2);
  t.Index(IndexNom, true).Segment(&A::Nom, Comparai::ComparaisonString);
  t.Index(IndexFonction, false).Segment(&A::Fonction, Comparai::ComparaisonString);
  // DecrireVide(4) holds number 4 between the civility (3) and the name (5), so that the later
  // fields keep their numbers.
  t.Decrire(DecrireCivilite, "Civilite", &A::Civilite)
      .DecrireVide(4)
      .Decrire(DecrireNom, "Nom", &A::Nom)
      .Decrire(DecrireFonction, "Fonction", &A::Fonction);
  t.D.ChampsLibelle = {DecrireNom};
  t.D.Initialiser = [](void* a) {
    static_cast<A*>(a)->Civilite = WinCivilite::NumeroCiviliteParDefaut();
  };
  // A deleted participant's convocations, then its unavailabilities in every
  // council period, go with it.
  t.Cascade("CONVOCATIONCONSEIL.NumeroParticipant")
      .Cascade("INDISPONIBILITEPARTICIPANTCONSEIL.NumeroParticipant");
  return std::move(t).Description();
}

}  // namespace

// The description is built at the first call; later calls share the same table object and its
// current record.
TTableDe<TAutreParticipantConseil>& Unite() {
  static TTableDe<TAutreParticipantConseil> unite(Description());
  return unite;
}

bool AllerALAutreParticipantConseilDeNom(std::string_view nom) {
  return Unite().AllerALaCle(IndexNom, &A::Nom, nom);
}

bool CreerAutreParticipantConseil(std::string_view nom) {
  return Unite().Creer([&](void* a) { static_cast<A*>(a)->Nom = nom; });
}

// An unknown civility leaves the record as it was, and the caller gets no sign of it.
void ModifierCiviliteAutreParticipantConseilCourant(std::uint32_t civilite) {
  if (!WinCivilite::ExisteCivilite(civilite)) return;
  Unite().ModifierCourant(ChampCivilite, {},
                          [&](void* a) { static_cast<A*>(a)->Civilite = civilite; });
}

// The handle is tested before the current number, so a table that is not open gives an empty text,
// as does the lack of a current record.
std::string TexteCiviliteAutreParticipantConseilCourant() {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return std::string();
  return WinCivilite::LibelleCivilite(CiviliteAutreParticipantConseilCourant());
}

// The mask 3 joins BitConvocations (1) and BitIndisponibilites (2): a participant who is only
// unavailable gives 2, hence true.
bool EstAutreParticipantConseilUtilise() {
  return UtilisationsAutreParticipantConseilCourant(3) != 0;
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinAutreParticipantConseil
