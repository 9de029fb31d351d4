#pragma once
// The users of the program: a store of users that lives for the whole run
// (not a table of the base file), the two built-in users (the supervisor
// "SPR" and the guest "INV" of teacher mode), the connected user, and the
// users stream in which whoever owns a users file saves and restores them.
//
// Passwords are held only in coded form (TMotDePasse), in the store and in the
// stream; a user whose password has not been chosen holds the no-password
// marker as clear value, which is never shown.
//
// Users stream (32-bit little-endian integers; texts as a length byte and the
// full capacity): version (7 written), number of records N, last Ident given,
// N records (112 bytes; 80 in version 1), end mark 666.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "framework/Codage.h"
#include "framework/ShortString.h"

namespace zem {

struct TypeUtilisateur {
  std::uint32_t Ident;
  ShortString<32> Nom;
  ShortString<3> Code;
  ShortString<30> Identifiant;
  TMotDePasse* MotDePasse;  // owned by the record
  std::uint8_t Superviseur;
  ShortString<20> Categorie;
  std::uint8_t Actif;
};

namespace Utilisateur {

// The clear value of the password of a user who has not chosen one.
inline constexpr std::string_view MarqueSansMotDePasse = "%tepalimé84!";
inline constexpr std::int32_t VersionFlux = 7;
inline constexpr std::int32_t MarqueFin = 666;
inline constexpr std::size_t TailleArticleFlux = 112;
inline constexpr std::size_t TailleArticleFluxVersion1 = 80;

// The store (its buffer holds the current user); nil when not created.
inline TypeUtilisateur* Utilisateurs = nullptr;
// The connected user: his code (empty when nobody is connected) and whether
// he is the supervisor.
inline ShortString<3> CodeUtilisateurConnecte{};
inline std::uint8_t SuperviseurConnecte = 0;
// The clear password given to the built-in users when they are created;
// empty: the no-password marker.
inline std::string MotDePasseParDefaut;
// The last user Ident given.
inline std::uint32_t DernierIdent = 0;
// Called at the end of CreerUtilisateursParDefaut.
struct TServices {
  std::function<void()> ApresCreationUtilisateursParDefaut;
};
inline TServices Services;

// (Re)creates the store with its five indexes: Ident, Code, Nom, Categorie,
// Identifiant.
void CreerTableUtilisateurs();
// Frees every user's password, destroys the store and clears its handle.
void DetruireTableUtilisateurs();
// The buffer zero-filled, Actif 1.
void InitialiserUtilisateur();
// A user of that code (3 characters kept), with the next Ident and the
// no-password marker; false when the code or the Ident exists already (the
// counter stays raised).
bool CreerUtilisateur(std::string_view code);
// Writes a record over the user of the same Ident (its password takes the
// record's coded form); false when there is none or a unique key refuses.
bool ModifierUtilisateur(const TypeUtilisateur& article);
// Creates the built-in users that are missing, then calls the hook.
void CreerUtilisateursParDefaut();
bool AllerAUtilisateurDIdent(std::uint32_t ident);
// The code cut to 3 characters, searched case ignored.
bool AllerAUtilisateurDeCode(std::string_view code);
// The current user's code is exactly "SPR" / "INV".
bool EstSuperviseurCourant();
bool EstInviteCourant();
// Position kept: the connected user is the supervisor.
bool UtilisateurConnecteEstSuperviseur();
// The clear value of a coded password is the no-password marker.
bool EstSansMotDePasse(std::string_view codeMotDePasse);
// The current user is not the supervisor and has a password of his own.
bool AMotDePassePropreCourant();
// Position kept: a user other than the supervisor has a password of his own.
bool ExisteUtilisateurAvecMotDePasse();
// Position kept: calls the action on every user in record-number order until
// one answers true; the last answer. The next user is noted before the
// action runs, so an action may change the current user.
bool ParcourirUtilisateurs(const std::function<bool(void* donnee)>& action, void* donnee);
// Makes current the group of the current user in the profile: the
// administration group for the supervisor, whatever the profile.
bool AllerAuGroupeDeLUtilisateurCourant(std::uint32_t profil);
// The same for the user of that Ident (the users store's position kept);
// false when that user does not exist.
bool AllerAuGroupeDeLUtilisateur(std::uint32_t identUtilisateur, std::uint32_t profil);
// The current user is an administrator in that profile: the supervisor is,
// the guest is not, another user when his group there is of kind 0.
bool EstAdministrateurCourant(std::uint32_t profil);
bool EstAdministrateurProfilCourant();
// Position kept: the connected user is an administrator in the current profile.
bool UtilisateurConnecteEstAdministrateur();
// The current user is the supervisor or belongs to a group of kind 0 in a profile.
bool EstAdministrateurDansUnProfil();
// The kind of the current user's group in a profile; 3 when he has none.
std::uint8_t GenreGroupeUtilisateurCourant(std::uint32_t profil);

// Reads the users stream into the store (records that cannot be inserted are
// dropped), then creates the missing built-in users.
void LireUtilisateurs(std::istream& flux);
// Reads N records of that version (none for a version other than 1, 2, 7)
// and inserts them.
void LireArticlesUtilisateurs(std::istream& flux, std::int32_t version, std::uint32_t nombre);
// Writes the users stream (version 7), records in record-number order.
void EcrireUtilisateurs(std::ostream& flux);

void Initialiser();
void Finaliser();

}  // namespace Utilisateur

}  // namespace zem
