/*
 * Keeps the table of user groups and moves it to and from a binary stream. Groupes is both the
 * handle of the table and its one record buffer: callers fill its fields, then Xi inserts, updates
 * or searches from them, and a search reports through Xi::Statut. Any call here may therefore
 * change the current group. Initialiser must run first; without a table the functions do nothing
 * or return false. Idents come from DernierIdent, which is saved with the groups.
 */
#include "store/GroupeUtilisateurs.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "store/Comparai.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::GroupeUtilisateurs {

namespace {

const Traduction::TTexte Textes[] = {
    {"GroupeUtilisateursAdministration", "Administration"},
    {"GroupeUtilisateursModification", "Modification"},
    {"GroupeUtilisateursConsultation", "Consultation"},
};

using namespace OctetsFichier;

// A group in the stream: 72 bytes.
const std::vector<TCodec>& ChampsFlux() {
  // The offsets follow from the field sizes: 4 bytes of Ident, 33 of Nom and 1 of Genre put the
  // rights at 38. They define the stored format, so moving one makes existing streams unreadable.
  static const std::vector<TCodec> champs = {
      Champ(&TypeGroupeUtilisateurs::Ident, 0),
      Champ(&TypeGroupeUtilisateurs::Nom, 4),
      Champ(&TypeGroupeUtilisateurs::Genre, 37),
      Champ(&TypeGroupeUtilisateurs::Droits, 38),
  };
  return champs;
}

std::uint8_t* Octets(TypeGroupeUtilisateurs* g) { return reinterpret_cast<std::uint8_t*>(g); }

// The administration group: created, then given its kind.
bool CreerGroupeAdministration() {
  if (!CreerGroupe(NomGroupeAdministration)) return false;
  // CreerGroupe resets the buffer to the ordinary kind before inserting, so the kind can only be
  // set afterwards and stored by an update.
  Groupes->Genre = GenreAdministration;
  ModifierGroupe(*Groupes);
  return true;
}

}  // namespace

void CreerTableGroupes() {
  DetruireTableGroupes();
  Xi::Creer(Groupes, 0, sizeof(TypeGroupeUtilisateurs), 3);
  if (!Groupes) return;
  TypeGroupeUtilisateurs* g = Groupes;
  // The index numbers are used by the searches below: 1 is the name with case ignored, 2 the kind,
  // 3 the Ident.
  Xi::DefinirIndex(g, 1, 1, true);
  Xi::DefinirSegment(g, 1, 1, &g->Nom, 33, Comparai::ComparaisonString);
  Xi::DefinirIndex(g, 2, 1, false);
  Xi::DefinirSegment(g, 2, 1, &g->Genre, 1, Comparai::ComparaisonCaracteres);
  Xi::DefinirIndex(g, 3, 1, true);
  Xi::DefinirSegment(g, 3, 1, &g->Ident, 4, Comparai::ComparaisonCardinaux);
}

void DetruireTableGroupes() {
  Xi::Detruire(Groupes);
  Groupes = nullptr;
}

void InitialiserGroupe() {
  if (!Groupes) return;
  std::memset(static_cast<void*>(Groupes), 0, sizeof(TypeGroupeUtilisateurs));
  Groupes->Genre = GenreOrdinaire;
  // A new group starts with all the rights from 1 to 255; right 0 is left out.
  Groupes->Droits = TDroitsUtilisateurs::Intervalle(1, 255);
}

bool CreerGroupe(std::string_view nom) {
  if (!Groupes) return false;
  InitialiserGroupe();
  // The number is used up even when the insertion fails, so Idents may have gaps.
  ++DernierIdent;
  Groupes->Ident = DernierIdent;
  Groupes->Nom = nom;
  return Xi::Inserer(Groupes);
}

bool ModifierGroupe(const TypeGroupeUtilisateurs& article) {
  if (!Groupes) return false;
  // The search below writes into the buffer, which would wipe out the new values if they were
  // still there.
  const TypeGroupeUtilisateurs r = article;  // the article may be the buffer itself
  if (!AllerAuGroupeDIdent(r.Ident)) return false;
  // The Ident is the search key and stays as it is; only these three fields can change.
  Groupes->Nom = r.Nom;
  Groupes->Genre = r.Genre;
  Groupes->Droits = r.Droits;
  return Xi::Modifier(Groupes);
}

bool AllerAuGroupeDIdent(std::uint32_t ident) {
  if (!Groupes) return false;
  // The key is written into the buffer before the search, so the buffer is altered even when no
  // group is found.
  Groupes->Ident = ident;
  Xi::Chercher(Groupes, 3);
  return Xi::Statut == Xi::StatutTrouve;
}

bool AllerAuGroupeDeNom(std::string_view nom) {
  if (!Groupes) return false;
  Groupes->Nom = nom;
  Xi::Chercher(Groupes, 1);
  return Xi::Statut == Xi::StatutTrouve;
}

void CreerGroupesParDefaut() {
  if (!Groupes) return;
  CreerGroupeAdministration();
  // The hook runs once the administration group is in place, and may be empty.
  if (Services.ApresCreationGroupesParDefaut) Services.ApresCreationGroupesParDefaut();
}

void VerifierGroupeAdministration() {
  if (!Groupes) return;
  Groupes->Genre = GenreAdministration;
  Xi::Chercher(Groupes, 2);
  if (Xi::Statut != Xi::StatutTrouve) CreerGroupeAdministration();
}

void LireArticlesGroupes(std::istream& flux, std::int32_t version, std::uint32_t nombre,
                         const TConversionDroits& conversion) {
  if (!Groupes) return;
  std::uint8_t o[TailleArticleFlux];
  // The count comes from the stream: the stream's end stops the loop.
  for (std::uint32_t i = 0; i < nombre; ++i) {
    // A record cut short by the end of the stream is dropped whole, and the groups already read
    // are kept.
    if (LireOctets(flux, o, sizeof o) != sizeof o) break;
    InitialiserGroupe();
    DecoderChamps(ChampsFlux(), o, Octets(Groupes));
    // Such a record is skipped, but its bytes are consumed, so the next one is still read from its
    // right place.
    if (Groupes->Ident == 0 || Groupes->Nom.empty()) continue;
    if (version != VersionFlux && conversion) conversion(version, Groupes->Droits);
    // A counter behind the Idents read would give an Ident twice.
    DernierIdent = std::max(DernierIdent, Groupes->Ident);
    Xi::Inserer(Groupes);
  }
}

void LireGroupes(std::istream& flux, const TConversionDroits& conversion) {
  if (!Groupes) return;
  std::uint32_t version = 0;
  // A stream without even a version gives the default groups.
  if (!Lire32Flux(flux, version)) {
    CreerGroupesParDefaut();
    return;
  }
  std::uint32_t nombre = 0, dernier = 0;
  if (Lire32Flux(flux, nombre) && Lire32Flux(flux, dernier)) {
    // Set before the records are read, because they can only raise it.
    DernierIdent = dernier;
    LireArticlesGroupes(flux, static_cast<std::int32_t>(version), nombre, conversion);
  }
  // Also covers a header cut after the version, and groups read without one of the administration
  // kind.
  VerifierGroupeAdministration();
  std::uint32_t fin = 0;
  Lire32Flux(flux, fin);  // the end mark, not compared
}

void EcrireGroupes(std::ostream& flux) {
  if (!Groupes) return;
  // The walk below moves the current record, so the caller's position is put back at the end.
  Xi::SauverPosition(Groupes);
  Ecrire32Flux(flux, VersionFlux);
  Ecrire32Flux(flux, Xi::NombreArticles(Groupes));
  Ecrire32Flux(flux, DernierIdent);
  for (bool ok = Xi::Premier(Groupes, 0); ok; ok = Xi::Suivant(Groupes, 0)) {
    // Zeroed first, so that bytes belonging to no field are written as 0.
    std::uint8_t o[TailleArticleFlux] = {};
    EncoderChamps(ChampsFlux(), Octets(Groupes), o);
    flux.write(reinterpret_cast<const char*>(o), sizeof o);
  }
  Ecrire32Flux(flux, 666);
  Xi::RestaurerPosition(Groupes);
}

void Initialiser() {
  Crochets::Declarer("GroupeUtilisateurs::Services", "zem_store", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, ApresCreationGroupesParDefaut)});
  // The texts must be registered before the three names are translated below.
  Traduction::AjouterTextes(Textes);
  Services.ApresCreationGroupesParDefaut = nullptr;
  // The first group created then receives Ident 1.
  DernierIdent = 0;
  CreerTableGroupes();
  NomGroupeAdministration = Traduction::Traduire("GroupeUtilisateursAdministration");
  NomGroupeModification = Traduction::Traduire("GroupeUtilisateursModification");
  NomGroupeConsultation = Traduction::Traduire("GroupeUtilisateursConsultation");
}

void Finaliser() {
  DetruireTableGroupes();
  NomGroupeAdministration.clear();
  NomGroupeModification.clear();
  NomGroupeConsultation.clear();
}

}  // namespace zem::GroupeUtilisateurs
