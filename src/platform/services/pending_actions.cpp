/*
 * Pushes each posted action onto an atomic linked list that Drain takes whole, reverses and runs.
 */
#include "platform/services/pending_actions.h"

namespace vc {

PendingActions::~PendingActions() {
  Node* n = head_.exchange(nullptr, std::memory_order_acquire);
  while (n) delete std::exchange(n, n->next);
}

void PendingActions::Post(std::function<void()> action) {
  auto* node = new Node{std::move(action)};
  node->next = head_.load(std::memory_order_relaxed);
  // A failed exchange stores the current head in `node->next`, so the retry needs no body; the
  // release pairs with Drain's acquire.
  while (!head_.compare_exchange_weak(node->next, node, std::memory_order_release, std::memory_order_relaxed)) {
  }
}

int PendingActions::Drain() {
  // The list is newest first: turn it round so that the oldest runs first.
  Node* newestFirst = head_.exchange(nullptr, std::memory_order_acquire);
  Node* oldestFirst = nullptr;
  // Posts A, B, C arrive linked C, B, A and leave as A, B, C.
  while (newestFirst) {
    Node* next = newestFirst->next;
    newestFirst->next = oldestFirst;
    oldestFirst = newestFirst;
    newestFirst = next;
  }
  int ran = 0;
  while (oldestFirst) {
    Node* n = oldestFirst;
    oldestFirst = n->next;
    n->action();
    delete n;
    ++ran;
  }
  return ran;
}

}  // namespace vc
