/*
 * Keeps the users in one indexed table whose buffer, Utilisateurs, is both the search key and the
 * current record: a lookup writes a key into it, searches, and leaves the user found there.
 * Functions about the current user judge whatever the buffer holds, so those that must look up
 * someone else save the position first and restore it after. Initialiser must run before the rest
 * because it creates the table. Passwords are separate heap objects owned by the records, so
 * dropping a record means deleting its object too. Reading a stream decodes fixed-size records
 * through a table of field offsets, inserts them, then adds the missing built-in users.
 */
#include "store/Utilisateur.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "store/AffectationUtilisateur.h"
#include "store/Comparai.h"
#include "store/GroupeUtilisateurs.h"
#include "store/OctetsFichier.h"
#include "store/ProfilServeur.h"
#include "store/Xi.h"

namespace zem::Utilisateur {

namespace {

const Traduction::TTexte Textes[] = {
    {"UtilisateurSupConstSuperviseur", "Superviseur"},
    {"UtilisateurIn", "Invité"},
};

using namespace OctetsFichier;

// A user in the stream: 112 bytes (80 in streams of version 1, which have no
// login of their own: it is the code). The password's 16 coded bytes, at
// their own offset, go to and from its object.
struct TDispositionFlux {
  // Bytes read for one record; the reading loop stops when fewer arrive.
  std::size_t Taille;
  // The 16 password bytes lead straight to Superviseur in both layouts: 72 + 16 = 88 and, for
  // version 1, 41 + 16 = 57.
  std::size_t MotDePasse;
  std::vector<TCodec> Champs;
};

// Layout for writing, and for reading versions 2 and 7. Each text takes a length byte plus its
// capacity: Nom at 4 takes 33 bytes, so Code starts at 37; Code takes 4, so Identifiant starts at
// 41; its 31 bytes end at 72, where the password begins.
const TDispositionFlux& DispositionFlux() {
  static const TDispositionFlux d{
      TailleArticleFlux,
      72,
      {Champ(&TypeUtilisateur::Ident, 0), Champ(&TypeUtilisateur::Nom, 4),
       Champ(&TypeUtilisateur::Code, 37), Champ(&TypeUtilisateur::Identifiant, 41),
       Champ(&TypeUtilisateur::Superviseur, 88), Champ(&TypeUtilisateur::Categorie, 89),
       Champ(&TypeUtilisateur::Actif, 110)}};
  return d;
}

// Has no entry for Identifiant, so the reader has to fill that field itself.
const TDispositionFlux& DispositionFluxVersion1() {
  static const TDispositionFlux d{
      TailleArticleFluxVersion1,
      41,
      {Champ(&TypeUtilisateur::Ident, 0), Champ(&TypeUtilisateur::Nom, 4),
       Champ(&TypeUtilisateur::Code, 37), Champ(&TypeUtilisateur::Superviseur, 57),
       Champ(&TypeUtilisateur::Categorie, 58), Champ(&TypeUtilisateur::Actif, 79)}};
  return d;
}

std::uint8_t* Octets(TypeUtilisateur* u) { return reinterpret_cast<std::uint8_t*>(u); }

// A clear password is wiped from memory once compared.
void Effacer(std::string& clair) {
  // clear() alone sets the length to zero and leaves the characters in the storage, hence the fill
  // before it.
  std::fill(clair.begin(), clair.end(), '\0');
  clair.clear();
}

// The translation passes through the same type as Nom, so the result is a name that the field can
// hold.
std::string NomTraduit(const char* cle) {
  return std::string(ShortString<32>(Traduction::Traduire(cle)).vue());
}

// The current user's password object in the buffer (nil when none).
TMotDePasse* MotDePasseCourant() { return Utilisateurs ? Utilisateurs->MotDePasse : nullptr; }

}  // namespace

// Destroys an existing table first, so calling this again loses its users. The segments point at
// fields of the buffer, and their lengths include the length byte: 4 for the three characters of
// Code.
void CreerTableUtilisateurs() {
  DetruireTableUtilisateurs();
  Xi::Creer(Utilisateurs, 0, sizeof(TypeUtilisateur), 5);
  if (!Utilisateurs) return;
  TypeUtilisateur* u = Utilisateurs;
  Xi::DefinirIndex(u, 1, 1, true);
  Xi::DefinirSegment(u, 1, 1, &u->Ident, 4, Comparai::ComparaisonCardinaux);
  Xi::DefinirIndex(u, 2, 1, true);
  Xi::DefinirSegment(u, 2, 1, &u->Code, 4, Comparai::ComparaisonString);
  Xi::DefinirIndex(u, 3, 1, false);
  Xi::DefinirSegment(u, 3, 1, &u->Nom, 33, Comparai::ComparaisonString);
  Xi::DefinirIndex(u, 4, 1, false);
  Xi::DefinirSegment(u, 4, 1, &u->Categorie, 21, Comparai::ComparaisonString);
  Xi::DefinirIndex(u, 5, 1, true);
  Xi::DefinirSegment(u, 5, 1, &u->Identifiant, 31, Comparai::ComparaisonString);
}

void DetruireTableUtilisateurs() {
  if (!Utilisateurs) return;
  // The password objects are reached through the records, so they are deleted while the records
  // can still be walked.
  for (bool ok = Xi::Premier(Utilisateurs, 0); ok; ok = Xi::Suivant(Utilisateurs, 0)) {
    delete Utilisateurs->MotDePasse;
    Utilisateurs->MotDePasse = nullptr;
  }
  Xi::Detruire(Utilisateurs);
  // The null handle is what the other functions test before they touch the table.
  Utilisateurs = nullptr;
}

void InitialiserUtilisateur() {
  if (!Utilisateurs) return;
  // This also zeroes the MotDePasse pointer without deleting its object, which after a lookup
  // still belongs to the stored record.
  std::memset(static_cast<void*>(Utilisateurs), 0, sizeof(TypeUtilisateur));
  Utilisateurs->Actif = 1;
}

bool CreerUtilisateur(std::string_view code) {
  if (!Utilisateurs) return false;
  // Copied before the buffer is cleared, because the view received may point into the buffer
  // itself.
  const ShortString<3> c(code.substr(0, 3));
  InitialiserUtilisateur();
  // Not taken back on a refusal: with the counter at 7, a refused code leaves 8 and the next user
  // gets 9.
  ++DernierIdent;
  Utilisateurs->Ident = DernierIdent;
  Utilisateurs->Code = c;
  Utilisateurs->Identifiant = c.vue();
  Utilisateurs->Superviseur = c.vue() == "SPR" ? 1 : 0;
  Utilisateurs->MotDePasse = new TMotDePasse(MarqueSansMotDePasse);
  // Kept aside so that the object can be freed after a refused insertion, whatever the buffer then
  // holds.
  TMotDePasse* motDePasse = Utilisateurs->MotDePasse;
  if (Xi::Inserer(Utilisateurs)) return true;
  delete motDePasse;
  Utilisateurs->MotDePasse = nullptr;
  return false;
}

bool ModifierUtilisateur(const TypeUtilisateur& article) {
  if (!Utilisateurs) return false;
  const TypeUtilisateur r = article;  // the article may be the buffer itself
  Utilisateurs->Ident = r.Ident;
  // The search loads the stored record over the buffer, so the new values are copied in after it,
  // from r.
  Xi::Chercher(Utilisateurs, 1);
  if (Xi::Statut != Xi::StatutTrouve) return false;
  Utilisateurs->Nom = r.Nom;
  Utilisateurs->Code = r.Code;
  Utilisateurs->Identifiant = r.Identifiant;
  // Only the coded text is copied: the stored record keeps its own object and the article keeps
  // the other. An article with a null password leaves the stored one unchanged.
  if (r.MotDePasse) {
    if (!Utilisateurs->MotDePasse) Utilisateurs->MotDePasse = new TMotDePasse();
    Utilisateurs->MotDePasse->SetCode(r.MotDePasse->Code());
  }
  Utilisateurs->Superviseur = r.Superviseur;
  Utilisateurs->Categorie = r.Categorie;
  // The supervisor and anyone who administers at least one profile stay active even when the
  // article says 0. EstAdministrateurDansUnProfil judges the buffer, which already holds the right
  // Ident and the new Code.
  if (r.Actif != 0 || Utilisateurs->Code.vue() == "SPR")
    Utilisateurs->Actif = 1;
  else
    Utilisateurs->Actif = EstAdministrateurDansUnProfil() ? 1 : 0;
  return Xi::Modifier(Utilisateurs);
}

void CreerUtilisateursParDefaut() {
  if (!Utilisateurs) return;
  const std::string clair =
      MotDePasseParDefaut.empty() ? std::string(MarqueSansMotDePasse) : MotDePasseParDefaut;
  // A built-in user that exists is left alone without spending an Ident, so
  // that a stream read back keeps its counter.
  const auto existe = [](const char* code) {
    Xi::SauverPosition(Utilisateurs);
    // The search ignores case, so the exact comparison is needed as well: a user coded "spr" would
    // be found but is not the supervisor.
    const bool trouve = AllerAUtilisateurDeCode(code) && Utilisateurs->Code.vue() == code;
    Xi::RestaurerPosition(Utilisateurs);
    return trouve;
  };
  // CreerUtilisateur leaves the new record in the buffer, so the name and password are set there
  // and ModifierUtilisateur then stores the record.
  if (!existe("SPR") && CreerUtilisateur("SPR")) {
    Utilisateurs->Nom = NomTraduit("UtilisateurSupConstSuperviseur");
    Utilisateurs->MotDePasse->SetValeurClaire(clair);
    Utilisateurs->Actif = 1;
    ModifierUtilisateur(*Utilisateurs);
  }
  if (!existe("INV") && CreerUtilisateur("INV")) {
    Utilisateurs->Nom = NomTraduit("UtilisateurIn");
    Utilisateurs->MotDePasse->SetValeurClaire(clair);
    ModifierUtilisateur(*Utilisateurs);
  }
  // Runs even when no user had to be created. The test is needed because calling an empty
  // std::function throws, and Initialiser leaves this one empty.
  if (Services.ApresCreationUtilisateursParDefaut) Services.ApresCreationUtilisateursParDefaut();
}

bool AllerAUtilisateurDIdent(std::uint32_t ident) {
  if (!Utilisateurs) return false;
  // The key overwrites the current user's Ident in the buffer, so a caller that still needs that
  // user saves the position first.
  Utilisateurs->Ident = ident;
  Xi::Chercher(Utilisateurs, 1);
  return Xi::Statut == Xi::StatutTrouve;
}

bool AllerAUtilisateurDeCode(std::string_view code) {
  if (!Utilisateurs) return false;
  Utilisateurs->Code = code.substr(0, 3);
  Xi::Chercher(Utilisateurs, 2);
  return Xi::Statut == Xi::StatutTrouve;
}

// Reads the Code in the buffer, not the Superviseur field, and compares with case, unlike the
// index.
bool EstSuperviseurCourant() { return Utilisateurs && Utilisateurs->Code.vue() == "SPR"; }

bool EstInviteCourant() { return Utilisateurs && Utilisateurs->Code.vue() == "INV"; }

bool UtilisateurConnecteEstSuperviseur() {
  if (!Utilisateurs) return false;
  // The search replaces the current user, and the second test reads what the search loaded, so the
  // order of the two matters.
  Xi::SauverPosition(Utilisateurs);
  const bool resultat =
      AllerAUtilisateurDeCode(CodeUtilisateurConnecte.vue()) && EstSuperviseurCourant();
  Xi::RestaurerPosition(Utilisateurs);
  return resultat;
}

bool EstSansMotDePasse(std::string_view codeMotDePasse) {
  // This is the clear password of whichever user is being tested, so it is wiped before returning,
  // once the comparison is stored.
  std::string clair = TMotDePasse::Decoder(codeMotDePasse);
  const bool resultat = clair == MarqueSansMotDePasse;
  Effacer(clair);
  return resultat;
}

bool AMotDePassePropreCourant() {
  if (!Utilisateurs || EstSuperviseurCourant()) return false;
  const TMotDePasse* m = MotDePasseCourant();
  // A missing password object counts as having no password.
  return m && !EstSansMotDePasse(m->Code());
}

bool ExisteUtilisateurAvecMotDePasse() {
  return ParcourirUtilisateurs([](void*) { return AMotDePassePropreCourant(); }, nullptr);
}

bool ParcourirUtilisateurs(const std::function<bool(void* donnee)>& action, void* donnee) {
  if (!Utilisateurs) return false;
  Xi::SauverPosition(Utilisateurs);
  bool resultat = false;
  Xi::Premier(Utilisateurs, 0);
  while (Xi::Statut > 0) {
    // With records 1, 2 and 4: from 1 it steps to 2, notes it, returns to 1 for the action, then
    // jumps to 2. At 4 the step fails, suivant is 0, and the loop ends after the action.
    const std::uint32_t courant = Xi::NumeroCourant(Utilisateurs);
    Xi::Suivant(Utilisateurs, 0);
    const std::uint32_t suivant = Xi::Statut > 0 ? Xi::NumeroCourant(Utilisateurs) : 0;
    if (Xi::AllerA(Utilisateurs, courant)) resultat = action(donnee);
    // The jump also ends the walk when the noted record can no longer be reached.
    if (resultat || suivant == 0 || !Xi::AllerA(Utilisateurs, suivant)) break;
  }
  Xi::RestaurerPosition(Utilisateurs);
  return resultat;
}

// The supervisor's group is found by its name and needs no assignment; other users go through
// AffectationUtilisateur. The position in the groups table moves, so callers that must keep it
// save it.
bool AllerAuGroupeDeLUtilisateurCourant(std::uint32_t profil) {
  if (EstSuperviseurCourant())
    return GroupeUtilisateurs::AllerAuGroupeDeNom(GroupeUtilisateurs::NomGroupeAdministration);
  if (!Utilisateurs) return false;
  return AffectationUtilisateur::AllerAuGroupeDe(Utilisateurs->Ident, profil);
}

bool AllerAuGroupeDeLUtilisateur(std::uint32_t identUtilisateur, std::uint32_t profil) {
  TypeUtilisateur* u = Utilisateurs;
  if (!u) return false;
  // Only the users' position is restored: the groups table stays on the group found, which is the
  // purpose of the call.
  Xi::SauverPosition(u);
  bool resultat = false;
  if (AllerAUtilisateurDIdent(identUtilisateur))
    resultat = AllerAuGroupeDeLUtilisateurCourant(profil);
  Xi::RestaurerPosition(u);
  return resultat;
}

bool EstAdministrateurCourant(std::uint32_t profil) {
  if (EstSuperviseurCourant()) return true;
  if (EstInviteCourant() || !GroupeUtilisateurs::Groupes) return false;
  // Looking for the group moves the groups table, and Genre is read only once the lookup has
  // succeeded.
  Xi::SauverPosition(GroupeUtilisateurs::Groupes);
  const bool resultat =
      AllerAuGroupeDeLUtilisateurCourant(profil) &&
      GroupeUtilisateurs::Groupes->Genre == GroupeUtilisateurs::GenreAdministration;
  Xi::RestaurerPosition(GroupeUtilisateurs::Groupes);
  return resultat;
}

bool EstAdministrateurProfilCourant() {
  return EstAdministrateurCourant(ProfilServeur::ProfilCourant);
}

bool UtilisateurConnecteEstAdministrateur() {
  if (!Utilisateurs) return false;
  Xi::SauverPosition(Utilisateurs);
  const bool resultat =
      AllerAUtilisateurDeCode(CodeUtilisateurConnecte.vue()) && EstAdministrateurProfilCourant();
  Xi::RestaurerPosition(Utilisateurs);
  return resultat;
}

bool EstAdministrateurDansUnProfil() {
  if (EstSuperviseurCourant()) return true;
  TypeProfilServeur* profils = ProfilServeur::Profils;
  TypeGroupeUtilisateurs* groupes = GroupeUtilisateurs::Groupes;
  if (!Utilisateurs || !profils || !groupes) return false;
  Xi::SauverPosition(profils);
  Xi::SauverPosition(groupes);
  bool resultat = false;
  // The users' buffer does not move, so the same user is tested in each profile. After a success
  // Suivant still runs once before the loop ends, which does not matter since the position is
  // restored.
  for (bool ok = Xi::Premier(profils, 1); ok && !resultat; ok = Xi::Suivant(profils, 1)) {
    resultat = AllerAuGroupeDeLUtilisateurCourant(profils->Ident) &&
               groupes->Genre == GroupeUtilisateurs::GenreAdministration;
  }
  Xi::RestaurerPosition(groupes);
  Xi::RestaurerPosition(profils);
  return resultat;
}

std::uint8_t GenreGroupeUtilisateurCourant(std::uint32_t profil) {
  TypeGroupeUtilisateurs* groupes = GroupeUtilisateurs::Groupes;
  if (!groupes) return GroupeUtilisateurs::GenreAucun;
  Xi::SauverPosition(groupes);
  std::uint8_t genre = GroupeUtilisateurs::GenreAucun;
  const bool trouve =
      EstSuperviseurCourant()
          ? GroupeUtilisateurs::AllerAuGroupeDeNom(GroupeUtilisateurs::NomGroupeAdministration)
          : AllerAuGroupeDeLUtilisateurCourant(profil);
  // Without a group found, the groups buffer may hold an unrelated group, so genre keeps
  // GenreAucun.
  if (trouve) genre = groupes->Genre;
  Xi::RestaurerPosition(groupes);
  return genre;
}

// ---------------------------------------------------------------------------
// Stream

void LireArticlesUtilisateurs(std::istream& flux, std::int32_t version, std::uint32_t nombre) {
  if (!Utilisateurs) return;
  const TDispositionFlux* disposition = nullptr;
  if (version == 1)
    disposition = &DispositionFluxVersion1();
  else if (version == 2 || version == 7)
    disposition = &DispositionFlux();
  // An unknown version has no known record size, so nothing is read.
  if (!disposition) return;
  // Sized for the larger layout; the 80-byte records of version 1 fit in it.
  std::uint8_t o[TailleArticleFlux];
  // The count comes from the stream: it bounds the loop, the stream's end stops it.
  for (std::uint32_t i = 0; i < nombre; ++i) {
    if (LireOctets(flux, o, disposition->Taille) != disposition->Taille) break;
    // Each record starts from a zeroed buffer, so nothing of the previous one carries over, its
    // password pointer included.
    InitialiserUtilisateur();
    TypeUtilisateur& u = *Utilisateurs;
    DecoderChamps(disposition->Champs, o, Octets(Utilisateurs));
    // Tested before the password object is allocated, so skipping a record leaks nothing.
    if (u.Ident == 0 || u.Code.empty()) continue;
    if (version == 1) u.Identifiant = u.Code.vue();
    u.MotDePasse = new TMotDePasse();
    u.MotDePasse->SetCodeDepuisTampon(o + disposition->MotDePasse);
    // The supervisor's name follows the present translation, not the one saved, and he cannot be
    // read back inactive.
    if (u.Code.vue() == "SPR") {
      u.Nom = NomTraduit("UtilisateurSupConstSuperviseur");
      u.Actif = 1;
    }
    // A counter behind the Idents read would give an Ident twice.
    DernierIdent = std::max(DernierIdent, u.Ident);
    TMotDePasse* m = u.MotDePasse;
    if (!Xi::Inserer(Utilisateurs)) {
      delete m;
      Utilisateurs->MotDePasse = nullptr;
    }
  }
}

void LireUtilisateurs(std::istream& flux) {
  if (!Utilisateurs) return;
  std::uint32_t version = 0;
  // A stream too short to hold a version still leaves the built-in users in the table.
  if (!Lire32Flux(flux, version)) {
    CreerUtilisateursParDefaut();
    return;
  }
  std::uint32_t nombre = 0, dernier = 0;
  if (Lire32Flux(flux, nombre) && Lire32Flux(flux, dernier)) {
    // Set before the records are read, which may then raise it: a stored 5 with a record of Ident
    // 9 ends at 9.
    DernierIdent = dernier;
    LireArticlesUtilisateurs(flux, static_cast<std::int32_t>(version), nombre);
  }
  // Comes after the records, so that a stored "SPR" or "INV" is found and not created anew.
  CreerUtilisateursParDefaut();
  std::uint32_t fin = 0;
  Lire32Flux(flux, fin);  // the end mark, not compared
}

void EcrireUtilisateurs(std::ostream& flux) {
  if (!Utilisateurs) return;
  Xi::SauverPosition(Utilisateurs);
  Ecrire32Flux(flux, VersionFlux);
  Ecrire32Flux(flux, Xi::NombreArticles(Utilisateurs));
  Ecrire32Flux(flux, DernierIdent);
  for (bool ok = Xi::Premier(Utilisateurs, 0); ok; ok = Xi::Suivant(Utilisateurs, 0)) {
    const TypeUtilisateur& u = *Utilisateurs;
    const TDispositionFlux& d = DispositionFlux();
    // Zeroed so that bytes without a field, such as the last one (Actif is at 110 of 112), are
    // written as 0.
    std::uint8_t o[TailleArticleFlux] = {};
    EncoderChamps(d.Champs, Octets(Utilisateurs), o);
    if (u.MotDePasse) {
      const std::string& code = u.MotDePasse->Code();
      // A code shorter than 16 bytes leaves zeros after it; a longer one is cut.
      std::memcpy(o + d.MotDePasse, code.data(), std::min<std::size_t>(code.size(), 16));
    }
    flux.write(reinterpret_cast<const char*>(o), sizeof o);
  }
  Ecrire32Flux(flux, MarqueFin);
  Xi::RestaurerPosition(Utilisateurs);
}

// Puts the shared state back to its starting values and leaves the table empty: the built-in users
// come later, from LireUtilisateurs or CreerUtilisateursParDefaut.
void Initialiser() {
  Crochets::Declarer("Utilisateur::Services", "zem_store", Services,
                     {ZEM_CROCHET_PAR_DEFAUT(TServices, ApresCreationUtilisateursParDefaut)});
  Traduction::AjouterTextes(Textes);
  CodeUtilisateurConnecte = "";
  SuperviseurConnecte = 0;
  MotDePasseParDefaut.clear();
  DernierIdent = 0;
  Services.ApresCreationUtilisateursParDefaut = nullptr;
  CreerTableUtilisateurs();
}

void Finaliser() {
  DetruireTableUtilisateurs();
  // The default password is held in clear, hence a wipe and not a plain clear().
  Effacer(MotDePasseParDefaut);
}

}  // namespace zem::Utilisateur
