#pragma once
// One sending of SMS: the text the user wrote, personalised for each
// recipient of a mail merge, each message recorded in the base's SMS table
// before it leaves, the whole batch sent through the gateway, and what
// became of each message written back. And the refreshes of the messages'
// states: those still waiting for the gateway, or every message of a
// period, which also brings back the messages the base did not know.
//
// A message is recorded from the moment it is queued; after the sending it
// carries the status the gateway gave it, or, when its lot never reached
// the gateway, it is gone again: a lot the gateway accepted before another
// failed keeps its records, since those messages were sent and paid for.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DateHeure.h"
#include "publish/sms/GestionSMS.h"

namespace zem {

class TDestinataire;
class TRubriquesCourrierZEM;

class TWinEnvoiSMS {
 public:
  explicit TWinEnvoiSMS(std::string texte);
  ~TWinEnvoiSMS();
  TWinEnvoiSMS(const TWinEnvoiSMS&) = delete;
  TWinEnvoiSMS& operator=(const TWinEnvoiSMS&) = delete;

  // The batch emptied.
  void Vider();
  // The text personalised for the recipient, recorded and queued; false,
  // nothing queued, when the text is empty, the recipient's records could
  // not be positioned, or the base refused the record (the recipient or
  // its template gone). The caller has checked that it can receive an SMS.
  bool AjouterDestinataire(TDestinataire& destinataire);
  // Every queued text within 160 characters; otherwise, with `afficher`,
  // the message says so.
  bool VerifierLongueur(bool afficher) const;
  // The batch sent; true when the gateway accepted all of it. A text too
  // long sends nothing and deletes the batch's records; a lot that did not
  // reach the gateway has its records deleted and those after it too.
  bool Envoyer();
  // The queued messages the gateway accepted (status -1).
  int NombreEnvoyes() const;
  // The recipients given that were not queued.
  int NombreNonRetenus() const { return nonRetenus_; }
  std::size_t Nombre() const { return nombre_; }
  const GestionSMS::TypeTabSMS& Lot() const { return lot_; }

  // The identification of the installation sent with every request.
  static void RemplirEntete(GestionSMS::TypeEnteteSMS& entete);
  // The states of the messages still waiting (status -1), the base's date
  // of the last refresh set when the gateway answered.
  static bool MettreAJour(bool avecPatience);
  // Every message the gateway knows for the establishment between the two
  // dates.
  static bool MiseAJourGlobale(TDateTime debut, TDateTime fin);

 private:
  std::string texteModele_;
  TRubriquesCourrierZEM* rubriques_;
  GestionSMS::TypeTabSMS lot_;
  std::size_t nombre_ = 0;
  int nonRetenus_ = 0;
};

namespace WinEnvoiSMS {

// The gateway's results written into the SMS table, each found by its
// identifier; one the table does not hold becomes a student message
// without recipient, dated from its identifier.
void MettreAJourTableSMS(std::size_t nombre, const GestionSMS::TypeTabSMS& tableau);
// The records of entries [premier, premier + nombre) deleted.
void SupprimerSMSDuLot(std::size_t premier, std::size_t nombre,
                       const GestionSMS::TypeTabSMS& tableau);

void Initialiser();

}  // namespace WinEnvoiSMS
}  // namespace zem
