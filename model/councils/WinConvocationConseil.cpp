/*
 * Declares the table of convocations to the database layer and gives the routines that create,
 * find, change and walk its records. Callers pass a participant as a kind and an Ident, and the
 * kind chooses the table in which that Ident is looked up. Creation and change check that the
 * participant exists before writing; the walks rest on the leading segments of the two indexes
 * declared in the description. The routines for current records read the current council,
 * participant or session, then hand over to those taking explicit numbers. Old-format reading
 * fills the table's buffer and inserts directly instead of going through the creation routine.
 */
#include "model/councils/WinConvocationConseil.h"

#include <array>
#include <utility>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/Traduction.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinEleveConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/resources/WinParticipantConseil.h"
#include "store/FluxFichier.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinConvocationConseil {

namespace {

using V = TConvocationConseil;
// Must stay equal to WinConseilDeClasse::NomTable: the reference, the existence test and the
// old-file translation find the councils by this name.
constexpr const char* NomTableConseils = "CONSEILDECLASSE";

std::string TexteGenre(std::uint8_t genre) {
  std::string texte;
  WinParticipantConseil::NomGenreParticipantConseil(genre, texte);
  return texte;
}

std::string NomGenre(const V& v) { return "'" + TexteGenre(v.GenreConvoque) + "'"; }

TDescriptionTable Description() {
  TDescripteur<V> t(NomTable, CodeTable, "ConvocationConseil", "ConvocationConseil",
                    "la convocationConseil");
  t.Modificateur(ChampConvoque, &V::RessourceConvoquee, TOptionsModificateur{.Mot = "CONVOQUE"});
  t.MotsCommandes("CONVOCATIONSCONSEIL", WinTraitement::TGenreMot::Feminin);
  t.Reference(&V::ConseilDeClasse, "NumeroConseil", NomTableConseils,
              {.Suppression = TSuppression::SupprimerForce});
  // The kinds listed here are those Existe accepts; a new kind has to be added in both, and in the
  // range test of the old-format reading.
  t.ReferenceSelonGenre(&V::RessourceConvoquee, "NumeroParticipant", &V::GenreConvoque,
                        {{2, "ELEVECONSEIL"}, {3, "PARENTDELEVECONSEIL"},
                         {4, "AUTREPARTICIPANTCONSEIL"}},
                        {.Suppression = TSuppression::SupprimerForce, .Utilisation = 1});
  // The kind takes one byte at 8 and three zero bytes follow, so the participant starts at 12 and
  // the record ends at 16, which is TailleFichier.
  t.Disposition(TailleFichier)
      .Champ(&V::Ident, 0)
      .Champ(&V::ConseilDeClasse, 4)
      .Champ(&V::GenreConvoque, 8)
      .Zeros(9, 3)
      .Champ(&V::RessourceConvoquee, 12);
  // The kind is part of the key because Idents belong to separate tables: (2, 7) and (3, 7) are
  // two participants. With the council as last segment, a participant's convocations lie side by
  // side and a second one to the same council is refused.
  t.Index(IndexParticipant, true)
      .Segment(&V::GenreConvoque, Comparai::ComparaisonCaracteres)
      .Segment(&V::RessourceConvoquee, Comparai::ComparaisonCardinaux)
      .Segment(&V::ConseilDeClasse, Comparai::ComparaisonCardinaux);
  t.Index(IndexConseil, false)
      .Segment(&V::ConseilDeClasse, Comparai::ComparaisonCardinaux)
      .Segment(&V::GenreConvoque, Comparai::ComparaisonCaracteres)
      .Segment(&V::RessourceConvoquee, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "ConseilDeClasse", &V::ConseilDeClasse)
      .DecrireTexte(4, "GenreConvoque", &NomGenre)
      .Decrire(5, "RessourceConvoquee", &V::RessourceConvoquee);
  t.D.ChampsIdentification = {0};
  // A participant convened there already stands for the copy.
  t.D.ClesDeFusion = {IndexParticipant};
  return std::move(t).Description();
}

bool Existe(std::uint8_t genre, std::uint32_t participant) {
  return genre >= 2 && genre <= 4 &&
         WinParticipantConseil::ExisteParticipantConseil(genre, participant);
}

}  // namespace

// Built on the first call, so the description does not depend on the order in which static objects
// of other sources are initialised.
TTableDe<TConvocationConseil>& Unite() {
  static TTableDe<TConvocationConseil> unite(Description());
  return unite;
}

bool CreerConvocation(std::uint32_t conseil, std::uint8_t genre, std::uint32_t participant) {
  if (conseil == 0 || !UniteTable::ExisteDans(NomTableConseils, conseil) ||
      !Existe(genre, participant)) {
    // A refused creation still opens the creation command, which closes on return, before any
    // record is touched.
    WinTraitement::TCommandeEnCours commande(Unite().Code(1, 0));
    return false;
  }
  return Unite().Creer([&](void* a) {
    V& v = *static_cast<V*>(a);
    v.ConseilDeClasse = conseil;
    v.GenreConvoque = genre;
    v.RessourceConvoquee = participant;
  });
}

bool ChercherConvocation(std::uint8_t genre, std::uint32_t participant, std::uint32_t conseil) {
  return Unite().AllerALaCle(IndexParticipant, [&](V& v) {
    v.GenreConvoque = genre;
    v.RessourceConvoquee = participant;
    v.ConseilDeClasse = conseil;
  });
}

bool ModifierConvoqueCourant(std::uint8_t genre, std::uint32_t participant) {
  if (!Existe(genre, participant)) return false;
  // Kind and Ident are written together under one field flag, since an Ident kept with another
  // kind would point into the wrong table.
  return Unite().ModifierCourant(ChampConvoque, {}, [&](void* a) {
    V& v = *static_cast<V*>(a);
    v.GenreConvoque = genre;
    v.RessourceConvoquee = participant;
  });
}

bool ParcourirConvocationsDuConseil(std::uint32_t conseil, const std::function<bool()>& action) {
  // The first function sets only the leading segment, where the walk starts; the second ends it at
  // the first record of another council.
  return Unite().ParcourirLaCle(
      IndexConseil, [&](V& v) { v.ConseilDeClasse = conseil; },
      [&](const V& v) { return v.ConseilDeClasse == conseil; }, action);
}

bool ParcourirConvocationsDuParticipant(std::uint8_t genre, std::uint32_t participant,
                                        const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexParticipant,
      [&](V& v) {
        v.GenreConvoque = genre;
        v.RessourceConvoquee = participant;
      },
      [&](const V& v) { return v.GenreConvoque == genre && v.RessourceConvoquee == participant; },
      action);
}

bool ParcourirConvocationsDuConseilCourant(const std::function<bool()>& action) {
  const TUniteTable* conseils = UniteTable::Trouver(NomTableConseils);
  return conseils && conseils->NumeroCourant() != 0 &&
         ParcourirConvocationsDuConseil(conseils->NumeroCourant(), action);
}

namespace {

// Gives 0 both when the kind has no table and when its table has no current record; callers treat
// the two alike.
std::uint32_t ParticipantCourant(std::uint8_t genre) {
  const TUniteTable* u = WinParticipantConseil::UniteParticipantConseil(genre);
  return u ? u->NumeroCourant() : 0;
}

}  // namespace

bool ParcourirConvocationsDuParticipantCourant(std::uint8_t genre, const std::function<bool()>& action) {
  const std::uint32_t participant = ParticipantCourant(genre);
  return participant != 0 && ParcourirConvocationsDuParticipant(genre, participant, action);
}

bool ParcourirConvocationsDuParticipantDansSessionCourante(std::uint8_t genre, std::uint32_t participant,
                                                           const std::function<bool()>& action) {
  TTableDe<TConseilDeClasse>& conseils = WinConseilDeClasse::Unite();
  const std::uint32_t session = WinSessionConseil::SessionConseilCourante();
  if (session == 0 || !conseils.Handle()) return false;
  // The walk moves the councils table at each convocation; this guard puts its position back on
  // leaving.
  TGardePosition garde(conseils);
  return ParcourirConvocationsDuParticipant(genre, participant, [&] {
    // False means go on, so a council that cannot be reached or belongs to another session is
    // passed over without calling the action.
    return conseils.AllerA(Unite().Tampon()->ConseilDeClasse) && conseils.Tampon()->Session == session &&
           action();
  });
}

bool ParcourirConvocationsDuParticipantCourantDansSessionCourante(std::uint8_t genre,
                                                                  const std::function<bool()>& action) {
  const std::uint32_t participant = ParticipantCourant(genre);
  return participant != 0 && ParcourirConvocationsDuParticipantDansSessionCourante(genre, participant, action);
}

std::string GenreConvoqueEnTexte() {
  return Unite().NumeroCourant() != 0 ? TexteGenre(Unite().Tampon()->GenreConvoque) : std::string();
}

void ConvoquerElevesDeLaClasse(std::uint32_t conseil, std::uint32_t classe) {
  std::vector<std::uint32_t> delegues;
  // The delegates are listed first, so no convocation is created while their table is being
  // walked; answering false visits them all.
  WinEleveConseil::ParcourirElevesConseilDeClasse(classe, [&] {
    delegues.push_back(WinEleveConseil::Unite().NumeroCourant());
    return false;
  });
  // The result is ignored: a delegate already convened is refused and the next ones are still
  // handled.
  for (const std::uint32_t e : delegues)
    CreerConvocation(conseil, WinParticipantConseil::GenreEleve, e);
}

void LireConvocationsAncienFormat(TFluxFichier& flux, std::uint32_t nombre,
                                  const std::vector<std::uint8_t>& genres, bool stocker) {
  std::array<std::uint8_t, 8> f{};
  for (std::uint32_t i = 1; i <= nombre; ++i) {
    // Read before any test, so the stream moves 8 bytes per convocation even when nothing is
    // stored: 3 convocations always consume 24 bytes.
    if (!flux.Lire(f.data(), f.size()))
      throw EReadZemError(Traduction::TraduireFormat("UniteTableFinDeTable", NomTable));
    if (!stocker || !Unite().Handle()) continue;
    const std::uint32_t rang = OctetsFichier::Lire32(&f[0]);
    // Places count from 1. With genres {2, 1, 3}, place 3 gives genres[2], kind 3; place 2 gives
    // kind 1, dropped by the next test; places 0 and 4 are dropped here.
    if (rang == 0 || rang > genres.size()) continue;
    const std::uint8_t genre = genres[rang - 1];
    if (genre < 2 || genre > 4) continue;
    TUniteTable* participants = WinParticipantConseil::UniteParticipantConseil(genre);
    if (!participants) continue;
    // Goes in as the old place and comes out as the Ident in the kind's table.
    std::uint32_t participant = rang;
    if (!WinTranslation::TraduireReference(participant, participants->Handle())) continue;
    const std::uint32_t conseil =
        UniteTable::CopieDans(NomTableConseils, OctetsFichier::Lire32(&f[4]), 0);
    if (conseil == 0) continue;
    V& v = *Unite().Tampon();
    InitialiserConvocationConseil(v);
    v.ConseilDeClasse = conseil;
    v.GenreConvoque = genre;
    v.RessourceConvoquee = participant;
    // A refused insertion is turned into an error status before the check that follows, which then
    // stops the reading.
    if (!InsererConvocationConseilCourante()) Xi::Statut = -2;
    UniteTable::VerifierLecture();
  }
}

void Initialiser() { Unite().Reinitialiser(); }

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinConvocationConseil
